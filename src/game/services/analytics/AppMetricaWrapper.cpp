/*
 * Declares a component whose settings are exposed through Describe, each under a text name, with
 * defaults set in the members.
 */
#include "engine/content/Fields.h"
#include "game/Engine.h"

namespace CrvAppMetrica {

/// The settings of a second analytics service, which no product uses at present.
class AppMetricaWrapper : public Component {
public:
    NAMED_ENUM(OneTimeEvents, FirstStart, DownloadedBundles, SelectedServer, Eula);

    // The names are separate from the members and follow no single style, as "_debugAPIKey" and
    // "SessionTimeoutSec" show. Renaming a member leaves its setting's name alone, but changing
    // the text here changes the name content must use.
    void Describe(Fields& field) override
    {
        field("productName", productName);
        field("apiKey", apiKey);
        field("_debugAPIKey", debugApiKey);
        field("ExceptionsReporting", exceptionsReporting);
        field("SessionTimeoutSec", sessionTimeoutSec);
        field("LocationTracking", locationTracking);
        field("Logs", logs);
        field("HandleFirstActivationAsUpdate", handleFirstActivationAsUpdate);
        field("StatisticsSending", statisticsSending);
    }

private:
    std::string productName;
    std::string apiKey;
    std::string debugApiKey;
    bool exceptionsReporting = true;
    int sessionTimeoutSec = 10;
    bool locationTracking = true;
    bool logs = true;
    bool handleFirstActivationAsUpdate = false;
    bool statisticsSending = true;
};

REGISTER_COMPONENT(AppMetricaWrapper);

} // namespace CrvAppMetrica
