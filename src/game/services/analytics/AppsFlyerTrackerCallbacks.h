#pragma once

#include "game/Engine.h"

#include <optional>
#include <string>

class IMessageBrokerGlobal;
namespace Http {
class Response;
}

/// Takes the attribution service's conversion data and hands it to the game server, once for the install.
class AppsFlyerTrackerCallbacks : public Component {
public:
    /// 0 until the server has accepted the conversion data, then 1.
    static constexpr const char* CONVERSION_SENT_PREFS_KEY = "AF_CONVERSION_SENT";
    static constexpr const char* CONVERSION_ROUTE = "/appsflyer/conversion";

    /// As the service gave it; none until then.
    static const std::optional<std::string>& ConversionData() { return conversionData; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

    // The service's callbacks.
    void onConversionDataSuccess(const std::string& text);
    void onConversionDataFail(const std::string& text);
    void onAppOpenAttribution(const std::string& text);
    void onAppOpenAttributionFailure(const std::string& text);
    void didReceiveConversionData(const std::string& text);

private:
    void OnWake() override;

    void TrySendConversion();
    void OnConversionSent(const Http::Response& response);
    void OnConversionFailed(const Http::Response& response);

    static inline std::optional<std::string> conversionData;

    Ref<IMessageBrokerGlobal> broker;
    bool networkTransferInProgress = false;
};
