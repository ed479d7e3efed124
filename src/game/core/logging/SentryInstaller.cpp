/*
 * Sets up crash reporting from the settings of an asset. `Install` picks the address, binds the
 * data proxy and the started reporter in the container, and hands the reporter `AddWhereabouts` as
 * its hook. The hook reads the player's details from the proxy when it is called, so a report
 * carries the values of that moment and not those of the start.
 */
#include "engine/content/Fields.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/inject/Container.h"
#include "engine/inject/InstallerList.h"
#include "game/core/logging/Log.h"
#include "game/core/logging/SentryDataProxy.h"
#include "vendors/crash/CrashReporter.h"

namespace {

/// Starts the crash reporter, and adds the player, the server, the scene and the store to its reports.
class SentryInstaller : public SettingsInstaller {
public:
    void Describe(Fields& field) override
    {
        field("_dsn", dsn);
        field("_captureInEditor", captureInEditor);
        field("nativeLineNumbers", nativeLineNumbers);
    }

    void Install(Container& container) override
    {
        const std::string address = Config::GetText("crash.dsn", dsn);
        // Without an address the return comes before both bindings, and the reporter isn't
        // started.
        if (address.empty())
            return Log::Error("<color=orange>[SentryInstaller]    _InstallBindings_    Sentry not initialized! Dsn is "
                              "empty! </color>");

        container.Bind<SentryDataProxy>().WithSteps();
        container.Bind<vendors::CrashReporter>().FromInstance(vendors::CrashReporter::Start({
            .address = address,
            .release = Device::Version(),
            .environment = Device::IsDevelopmentBuild() ? "dev" : "prod",
            .captureInEditor = captureInEditor,
            .reportLoadedLibraries = false,
            .sendPersonalData = false,
            .attachStackTrace = true,
            .nativeLineNumbers = nativeLineNumbers,
            .beforeSend = AddWhereabouts,
        }));
    }

private:
    static std::string GetStore() { return "RuStore"; }

    // May run on the thread that failed, so it relies on the proxy's static getters, which are
    // synchronised and need no proxy object.
    static void AddWhereabouts(vendors::CrashReport& report)
    {
        // An id of 0, the value before a profile is known, leaves `userId` untouched.
        if (SentryDataProxy::ProfileId() > 0)
            report.userId = std::to_string(SentryDataProxy::ProfileId());
        report.serverName = SentryDataProxy::ServerName();
        report.tags["game.scene"] = SentryDataProxy::Scene();
        report.tags["store"] = GetStore();
    }

    std::string dsn;
    bool captureInEditor = false;
    bool nativeLineNumbers = false;
};

} // namespace

REGISTER_ASSET(SentryInstaller);
