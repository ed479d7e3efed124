#include "backend/game_server/GameServer.h"
#include "engine/base/Digest.h"
#include "engine/base/Logger.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// One player of a built-in server, who numbers his requests as the game does.
class Reporter {
public:
    Reporter() : server(backend::GameServerSettings::FromConfig({}))
    {
        Time::SetFixedStep(true);
        WebClient::SetBuiltInServer(server.Url());
        const Value session = Post("/options/load", WebForm().Add("device", ""));
        device = session["device"].TextOr("");
        token = session["token"].TextOr("");
    }
    ~Reporter() { WebClient::SetBuiltInServer(""); }

    Value Post(std::string_view path, WebForm form)
    {
        if (!token.empty())
            form.Add("device", device).Add("token", token).Add("requestNum", ++requests);
        const auto request = WebRequest::Post(server.Url() + std::string(path), form);
        request->SetHeader("X-SIGNATURE", Digest::Sha512(backend::DEFAULT_SIGNING_KEY + request->Question().body));
        request->Send();
        while (!request->IsDone())
            FrameLoop::RunFrame();
        return Json::Parse(request->Answer().body).value_or(Value());
    }

    int64_t StartBattle()
    {
        const Value report = ValueDictionary{{"mapId", 1000}, {"fuel", 1}, {"mode", 1}};
        return Post("/battle/start", WebForm().Add("json", Json::Write(report)))["battleId"].LongOr(0);
    }

private:
    backend::GameServer server;
    std::string device;
    std::string token;
    int64_t requests = 0;
};

/// One batch of pickups, as long as the argument, for a battle of its own: its time a pickup stays the same however
/// long the batch. Most of a long one lies beyond what a battle holds, which costs the same.
void BattleReport(benchmark::State& state)
{
    Logger::SetPrinting(false);
    Reporter reporter;
    const auto events = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Fuel comes back with time.
        Time::SetNextFrameLength(24 * 60 * 60);
        FrameLoop::RunFrame();
        WebForm batch{{"battleId", reporter.StartBattle()}};
        for (int event = 0; event < events; ++event) {
            batch.Add("events[]",
                      Json::Write(ValueDictionary{
                          {"path", "/battle/takeItem"}, {"eventId", event}, {"item", "Silver"}, {"amount", 100}}));
        }
        state.ResumeTiming();
        if (reporter.Post("/battle/events", batch)["status"] != 1)
            state.SkipWithError("the batch was refused");
    }
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(BattleReport)->Arg(500)->Arg(4000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
