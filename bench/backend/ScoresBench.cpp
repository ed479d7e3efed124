/*
 * Two benchmarks measure the score boards from both ends: the server's answer and the box that
 * shows it. The first starts a GameServer in this process, points WebClient at it, writes rivals
 * straight into its database, then times signed posts that go through the frame loop. The second
 * needs no score request: it builds two boards in memory, hands them to a ScoresController and
 * times the frames in which the box fills. Both rely on FrameLoop::RunFrame being called here to
 * move work along.
 */
#include "backend/game_server/Database.h"
#include "backend/game_server/GameServer.h"
#include "backend/game_server/WeeklyScores.h"
#include "engine/base/Digest.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "game/rewards/scores/ScoresController.h"
#include "support/HubServices.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

using namespace engine;

namespace {

constexpr int PLAYERS = 10000;

// Waits by running frames until the request is done, so the caller gets a plain return value. An
// answer that is not JSON becomes a null Value, which the callers' checks then see as missing
// members.
Value Post(const std::string& url, const WebForm& form)
{
    const auto request = WebRequest::Post(url, form);
    // The signature covers the key followed by the encoded body, so it is taken from the built
    // request.
    request->SetHeader("X-SIGNATURE", Digest::Sha512(backend::DEFAULT_SIGNING_KEY + request->Question().body));
    request->Send();
    while (!request->IsDone())
        FrameLoop::RunFrame();
    return Json::Parse(request->Answer().body).value_or(Value());
}

/// The boards of a server that ranks ten thousand players, half of whom have played this week. The goal is 50 ms of
/// CPU for the whole answer.
void SetScoreAmongTenThousand(benchmark::State& state)
{
    // Declared before the server, so it is destroyed after it, once the database in it is no
    // longer served.
    const TemporaryFolder folder;
    auto settings = backend::GameServerSettings::FromConfig({});
    settings.databaseFile = folder.Path() / "server.sqlite";
    settings.builtIn = true;
    const backend::GameServer server(settings);
    Time::SetFixedStep(true);
    WebClient::SetBuiltInServer(server.Url());

    const Value player = Post(server.Url() + "/options/load", WebForm().Add("device", ""));
    {
        backend::Database db(settings.databaseFile);
        const int64_t week = backend::WeekStart(std::time(nullptr));
        for (int other = 0; other < PLAYERS; ++other) {
            const int64_t id = db.Insert("INSERT INTO players (created) VALUES (0)");
            // 7919 shares no factor with 100000, so no two rivals get the same score; rival 13
            // gets 102947 % 100000 = 2947.
            db.Run("INSERT INTO ranked_players VALUES (?, 'Rival', ?, 0, NULL, '', 0)", id, (other * 7919) % 100000);
            if (other % 2 == 0)
                db.Run("INSERT INTO weekly_scores VALUES (?, ?, ?)", week, id, (other * 104729) % 5000 + 1);
        }
    }
    const WebForm form = WebForm()
                             .Add("nickName", "Bench")
                             .Add("score", 0)
                             .Add("device", player["device"].TextOr(""))
                             .Add("token", player["token"].TextOr(""));
    for (auto _ : state) {
        const Value answer = Post(server.Url() + "/statistics/setScore", form);
        // The best hundred rows plus the player's own, whose score of 0 leaves him below them.
        if (answer["stats"]["allTime"]["world"]["leaderBoard"].Count() != 101)
            state.SkipWithError("the board is not the best hundred and the player");
    }
    WebClient::SetBuiltInServer("");
}
// The server works inside this process, so the CPU of the whole process is counted, not just this
// thread's.
BENCHMARK(SetScoreAmongTenThousand)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

namespace {

Value Board(int rows)
{
    ValueList board;
    for (int row = 1; row <= rows; ++row)
        board.push_back(ValueDictionary{
            {"id", 1000 + row}, {"nickName", "Rival"}, {"score", 100000 - row}, {"place", row}, {"countryCode", "xx"}});
    return ValueDictionary{{"name", "World"}, {"leaderBoard", board}};
}

/// The logic of the worst frame while the box takes two full boards, one row a frame. The goal is 2 ms.
void LeaderboardBoxFillingFrame(benchmark::State& state)
{
    if (!ProfileInfo::Instance())
        StartHubServices();
    // The box's titles are texts, which load over the first frames; if they never do, the benchmark ends there.
    const auto givenUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Localizer::Loaded()) {
        if (std::chrono::steady_clock::now() > givenUp) {
            state.SkipWithError("the texts did not load in 30 s");
            return;
        }
        FrameLoop::RunFrame();
    }
    GameData::weeklyTournamentEndTime = static_cast<std::int64_t>(std::time(nullptr)) + 3600;
    const Value data = ValueDictionary{{"allTime", ValueDictionary{{"world", Board(101)}}},
                                       {"week", ValueDictionary{{"world", Board(101)}}}};
    for (auto _ : state) {
        const Ref<SceneObject> box = Resources::LoadTemplate("Hangar/Scores/ScoresBox")->Copy();
        const Ref<ScoresController> controller = box->Get<ScoresController>();
        // The lambda holds `data` and `controller` by reference; both outlive the routine, as the
        // loop below runs until it ends.
        const Routine filling = RunOn(*controller, [&] { return controller->ScoresReceived(data); });
        double worst = 0;
        while (filling.IsRunning()) {
            const std::clock_t start = std::clock();
            FrameLoop::RunFrame();
            worst = std::max(worst, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        }
        // Manual time is in seconds. Worst frames of 1.5, 1.8 and 2.1 ms over the three iterations
        // are reported as their mean, 1.8 ms.
        state.SetIterationTime(worst);
        box->DestroyNow();
    }
}
BENCHMARK(LeaderboardBoxFillingFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
