#include "backend/game_server/GameServer.h"
#include "engine/base/Digest.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// From signing to the answer on the main thread, with a new player and a session written on the way.
void SignedRoundTrip(benchmark::State& state)
{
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

} // namespace
