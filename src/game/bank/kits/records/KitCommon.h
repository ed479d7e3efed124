#pragma once

#include "game/bank/kits/KitTypes.h"
#include "game/core/json/JsonPrefs.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

/// A kit of the options' section "Kits", as the options model keeps it. The bank shows the profile's kits instead:
/// see `AbstractKit`.
class KitDataCommon {
public:
    KitDataCommon(std::string kitEntity, const engine::Value& dictionary);
    virtual ~KitDataCommon() = default;

    /// Only the presence of keys counts. Without them, `Create` gives none.
    static bool Validate(const engine::Value& dictionary) { return HasKeys(dictionary, {"needToShow"}); }
    static std::shared_ptr<KitDataCommon> Create(std::string kitEntity, const engine::Value& dictionary);

    /// Its key in the section.
    const std::string& KitEntity() const { return kitEntity; }
    const std::string& ItemID() const { return itemId; }
    void SetID(std::string id) { itemId = std::move(id); }
    bool NeedToShow() const { return needToShow; }

protected:
    static bool HasKeys(const engine::Value& dictionary, std::initializer_list<std::string_view> keys);

    JsonPrefs prefs;

private:
    std::string kitEntity;
    std::string itemId;
    bool needToShow;
};

/// A kit of one family. Those that are sold for a limited time have a window, in Unix seconds.
class KitCommon : public KitDataCommon {
public:
    KitCommon(KitsType kitType, std::string kitEntity, const engine::Value& dictionary);

    std::int64_t AvailableFrom() const { return availableFrom; }
    std::int64_t AvailableTo() const { return availableTo; }
    void SetAvailableFrom(std::int64_t time) { availableFrom = time; }
    void SetAvailableTo(std::int64_t time) { availableTo = time; }

    KitsType kitType;

private:
    std::int64_t availableFrom = 0;
    std::int64_t availableTo = 0;
};

/// None unless `Kit::Validate` accepts the dictionary.
template <class Kit, class... Extra>
std::shared_ptr<Kit> CreateKit(KitsType type, std::string kitEntity, const engine::Value& dictionary, Extra... extra)
{
    return Kit::Validate(dictionary) ? std::make_shared<Kit>(type, std::move(kitEntity), dictionary, extra...)
                                     : nullptr;
}
