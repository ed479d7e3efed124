/*
 * Sets up the game's HTTP client in the test's own process against a backend that the object owns.
 * The constructor points the settings at that server and then calls Start, which binds and starts
 * the services and loads the options for a session token. Ask turns the callback-based sending
 * into a plain call by running frames until the answer is in.
 */
#include "support/ConnectedGame.h"

#include "engine/device/Config.h"
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/quality/QualityManager.h"
#include "game/server/ProfileInfo.h"
#include "game/server/settings/QualitySettings.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/SignalManager.h"

namespace {

std::string_view LoggingRequests(std::string_view optionsPatch)
{
    // Runs in the initialiser of `backend`, so that the setting is there before the backend is
    // constructed.
    Config::Set("server.log", "true");
    return optionsPatch;
}

} // namespace

ConnectedGame::ConnectedGame(std::string_view optionsPatch) : backend(LoggingRequests(optionsPatch))
{
    Config::Set("server.url", backend.Server().Url());
    Config::Set("server.key", backend::DEFAULT_SIGNING_KEY);

    // A start that throws runs no destructor, and would leave its services bound for the next test of the process.
    try {
        Start();
    } catch (...) {
        ResetProgram();
        throw;
    }
}

void ConnectedGame::Start()
{
    Container& services = Contexts::Project();
    services.Bind<IMessageBrokerGlobal>().FromInstance(std::make_shared<MessageBrokerGlobal>());
    services.Bind<SignalBus>();
    services.Bind<SignalManager>();
    services.Bind<CorvaneSplashScreen>().FromResource("Common/CorvaneSplashScreen");
    services.Bind<QualityManager>();
    services.Bind<QualitySettings>().WithSteps();
    services.Bind<ProfileInfo>();
    services.BindFactory<Http::Request::Factory>();
    services.Bind<Http::Manager>();
    services.Resolve<SignalBus>()->Declare<SignalResponseBattleClosed>();
    Contexts::StartProject();

    ProfileInfo::Instance()->LoadDefaults();
    Http::Manager::Instance()->SetRegion(WorldRegion::Europe);
    Http::Manager::SetSessionToken(Ask("/options/load").Data()["token"].AsText());
}

ConnectedGame::~ConnectedGame()
{
    // The members outlive this body, so the services go while the server and the log are still
    // there.
    ResetProgram();
}

Http::Response ConnectedGame::Ask(std::string_view path, WebForm form)
{
    std::optional<Http::Response> answer;
    const auto keep = Http::Callback::Unowned([&](const Http::Response& response) {
        // The exchange gives back the former value: empty for the first answer, which is kept, and
        // full for a second, which throws.
        if (std::exchange(answer, response))
            throw std::logic_error("A request was answered twice");
    });
    Http::Send(path, std::move(form), keep, keep);
    if (!RunUntil([&] { return answer.has_value(); }, 100))
        throw std::runtime_error("A request was never answered");
    return *answer;
}

void ConnectedGame::Inject(std::string_view fault)
{
    backend.Server().InjectedFaults().AddAll(fault);
}
