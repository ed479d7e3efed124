#pragma once

#include "game/services/analytics/AnalyticsEnums.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

/// A text of an analytics event, under the name by which it is sent.
struct AEParameter {
    const char* name;
    std::string param;
};

/// Builds an analytics event of a category, an action, a label and a value. Each text is made of a word, a subject and
/// an id, as far as they are given: `SetLabel(Subject::VehicleID, "12")` reads "Vehicle ID 12".
class AnalyticsEventParameters {
public:
    using Subject = AnalyticsEnums::Subject;
    using Id = std::optional<std::string>;

    static constexpr const char* VALUE_NAME = "eventValue";

    AnalyticsEventParameters& SetCategory(AnalyticsEnums::Category word, Subject subject = Subject::None,
                                          const Id& id = {});
    AnalyticsEventParameters& SetCategory(Subject subject, const Id& id = {}) { return Set(CATEGORY, "", subject, id); }
    AnalyticsEventParameters& SetAction(AnalyticsEnums::Action word, Subject subject = Subject::None,
                                        const Id& id = {});
    AnalyticsEventParameters& SetAction(Subject subject, const Id& id = {}) { return Set(ACTION, "", subject, id); }
    AnalyticsEventParameters& SetLabel(AnalyticsEnums::Label word, Subject subject = Subject::None, const Id& id = {});
    AnalyticsEventParameters& SetLabel(Subject subject, const Id& id = {}) { return Set(LABEL, "", subject, id); }
    AnalyticsEventParameters& SetValue(std::int64_t number);

    const std::string& GetCategory() const { return parameters[CATEGORY].param; }
    const std::array<AEParameter, 3>& Parameters() const { return parameters; }
    std::int64_t GetValue() const { return value; }
    std::string ToString() const;

private:
    enum Slot { CATEGORY, ACTION, LABEL };

    AnalyticsEventParameters& Set(Slot slot, std::string word, Subject subject, const Id& id);

    std::array<AEParameter, 3> parameters = {{{"eventCategory"}, {"eventAction"}, {"eventLabel"}}};
    std::int64_t value = 0;
};
