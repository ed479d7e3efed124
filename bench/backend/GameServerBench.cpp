#include "backend/game_server/GameServer.h"
#include "engine/base/Digest.h"
#include "engine/device/Config.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "support/HubServices.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// From signing to the answer on the main thread, with a new player and a session written on the way.
void SignedRoundTrip(benchmark::State& state)
{
    // Every round makes a player, from one address.
    Config::Set("server.new_players_per_hour", "100000000");
    const backend::GameServer server(backend::GameServerSettings::FromConfig({}));
    Time::SetFixedStep(true);
    WebClient::SetBuiltInServer(server.Url());
    for (auto _ : state) {
        const auto request = WebRequest::Post(server.Url() + "/options/load", WebForm().Add("device", ""));
        request->SetHeader("X-SIGNATURE", Digest::Sha512(backend::DEFAULT_SIGNING_KEY + request->Question().body));
        request->Send();
        FrameLoop::RunFrame();
        if (!request->Answer().body.starts_with(R"({"status":1)"))
            state.SkipWithError("the request failed");
    }
    WebClient::SetBuiltInServer("");
}
BENCHMARK(SignedRoundTrip)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same through the game's own client, which adds the common fields and checks the answer's signature and
/// status before it calls back. The goal is 3 ms.
void SignedRoundTripThroughTheClient(benchmark::State& state)
{
    Logger::SetPrinting(false);
    const backend::GameServer server(backend::GameServerSettings::FromConfig({}));
    Config::Set("server.url", server.Url());
    Config::Set("server.key", backend::DEFAULT_SIGNING_KEY);
    Time::SetFixedStep(true);
    WebClient::SetBuiltInServer(server.Url());
    if (!ProfileInfo::Instance())
        StartHubServices();
    Http::Manager::Instance()->SetRegion(WorldRegion::Europe);

    for (auto _ : state) {
        std::optional<bool> accepted;
        const auto tell =
            Http::Callback::Unowned([&](const Http::Response& answer) { accepted = !answer.HaveErrors(); });
        Http::Send("/options/load", {}, tell, tell);
        while (!accepted)
            FrameLoop::RunFrame();
        if (!*accepted)
            state.SkipWithError("the request failed");
    }
    WebClient::SetBuiltInServer("");
}
BENCHMARK(SignedRoundTripThroughTheClient)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
