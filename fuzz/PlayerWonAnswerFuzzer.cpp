#include "AnswerServer.h"
#include "engine/base/Logger.h"
#include "engine/device/Config.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/services/ads/PlayerWonBridge.h"
#include "game/startup/GameData.h"
#include "support/HubServices.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace engine;

namespace {

constexpr std::uint8_t TOKEN_ANSWER = 0; ///< The first byte's lowest bit picks the reader: the token or the list.

/// What one request ended in: the bridge tells its listeners exactly once, whatever the answer was.
struct Outcome {
    int succeeded = 0;
    int failed = 0;

    void CheckOnce() const
    {
        if (succeeded + failed != 1)
            std::abort();
    }
};

void StartServices(AnswerServer& server)
{
    Logger::SetPrinting(false);
    Config::Set("server.url", server.Url());
    Config::Set("ads.video_service", server.Url() + "/video-ads");
    StartHubServices();
    // As the server chooser does before the first request.
    Http::Manager::Instance()->SetRegion(WorldRegion::Europe);
    // The game server signs its answers with the key that the two sides share, over the request's own signature.
    const std::string key = GameData::AuthenticationKey();
    server.SignAnswers(Http::Manager::signatureHeader, [key](std::string_view sent, std::string_view body) {
        return Http::Manager::computeHash(key + std::string(sent) + std::string(body));
    });
    std::atexit([] { FrameLoop::Shutdown(); });
}

template <class T>
void RunUntilDone(const Task<T>& task)
{
    while (!task.IsDone())
        FrameLoop::RunFrame();
}

/// The game server's answer to the token request: a token to report with, or an error.
void ReadToken(PlayerWonBridge& bridge)
{
    Outcome outcome;
    const auto succeeded = Delegate<PlayerWonAuthorizationData>::Unowned([&](const PlayerWonAuthorizationData& data) {
        if (data.Token.empty() || data.ClientIp.empty())
            std::abort();
        ++outcome.succeeded;
    });
    const auto failed = Delegate<std::string>::Unowned([&](const std::string&) { ++outcome.failed; });
    bridge.AuthorizationSucceed += succeeded;
    bridge.OnAuthorizationError += failed;
    RunUntilDone(bridge.AuthorizeClientAsync());
    bridge.AuthorizationSucceed -= succeeded;
    bridge.OnAuthorizationError -= failed;
    outcome.CheckOnce();
}

/// The service's list of opportunities: a playable creative, whose receipt keeps every report under its own route,
/// or an error.
void ReadOpportunities(PlayerWonBridge& bridge)
{
    Outcome outcome;
    const auto retrieved = Delegate<Opportunity>::Unowned([&](const Opportunity& offered) {
        const std::string_view url = offered.creativeUrl;
        if (!url.starts_with("http://") && !url.starts_with("https://"))
            std::abort();
        const std::string route = PlayerWonBridge::BaseAddress() + PlayerWonBridge::VIDEO_START_URL;
        const std::string address = PlayerWonBridge::ReportAddress(PlayerWonBridge::VIDEO_START_URL, offered.receipt);
        if (!address.starts_with(route) || address.find_first_of("/?#", route.size()) != std::string::npos)
            std::abort();
        ++outcome.succeeded;
    });
    const auto failed = Delegate<std::string>::Unowned([&](const std::string&) { ++outcome.failed; });
    bridge.VideoRetrieved += retrieved;
    bridge.OnVideoRetrieveError += failed;
    const Task<bool> ready = bridge.RetrieveOpportunityFromApiAsync(ClientDetails{});
    RunUntilDone(ready);
    bridge.VideoRetrieved -= retrieved;
    bridge.OnVideoRetrieveError -= failed;
    outcome.CheckOnce();
}

} // namespace

/// Whatever the game server answers to the video-ad token, and whatever the video-ad service offers, the bridge takes
/// it or reports an error, once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static AnswerServer* const server = [] {
        auto* started = new AnswerServer();
        StartServices(*started);
        return started;
    }();
    if (size == 0)
        return 0;
    server->SetBody({reinterpret_cast<const char*>(data + 1), size - 1});
    // A bridge of its own, so that no token of an earlier input is kept. No video player: an offered creative is the
    // video-ad fuzzer's, and must not be fetched from a fuzzed address.
    const Ref<SceneObject> holder = SceneObject::Create("PlayerWonBridge");
    const Ref<PlayerWonBridge> bridge = holder->Add<PlayerWonBridge>();
    bridge->Init({});
    if ((data[0] & 1) == TOKEN_ANSWER)
        ReadToken(*bridge);
    else
        ReadOpportunities(*bridge);
    holder->DestroyNow();
    return 0;
}
