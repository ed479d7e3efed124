#pragma once

#include "game/Engine.h"

#include <map>
#include <memory>
#include <string>

namespace vendors {
class Attribution;
}

/// The install-attribution tracker: it starts the service, and is the one door through which attribution events leave.
class AppsFlyerImpl : public Component {
public:
    using EventValues = std::map<std::string, std::string>;

    /// The object that gets the service's callbacks.
    static constexpr const char* AFCallbacksGOName = "AppsFlyerTrackerCallbacks";
    /// The account's key, when the setting "attribution.dev_key" gives none.
    static constexpr const char* DEFAULT_DEVKEY = "Qm7rTzLw2nXcVb8kHsDf4G";

    static Ref<AppsFlyerImpl> Instance() { return instance; }

    /// Events sent before the tracker woke are dropped with an error.
    static void TrackRichEvent(const std::string& eventName, const EventValues& eventValues = {});

    /// The service's own log line.
    static void AFLog(const std::string& tag, const std::string& text);

    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnDestroy() override;

    void DeliverConversionData(const std::string& text);
    void DeliverConversionFailure(const std::string& text);
    void DeliverAppOpenAttribution(const std::string& text);
    void DeliverAppOpenAttributionFailure(const std::string& text);

    static inline Ref<AppsFlyerImpl> instance;

    std::string appId;
    std::shared_ptr<vendors::Attribution> sdk;
};
