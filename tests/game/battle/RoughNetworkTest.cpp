#include "support/OnlineGame.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

namespace {

constexpr int PLAYERS = 4;
constexpr int BATTLE_SECONDS = 60;

/// As many battles as `LUMBROOK_ROUGH_BATTLES` asks for, as `./check --rough` does; none without it.
int BattleCount()
{
    const char* asked = std::getenv("LUMBROOK_ROUGH_BATTLES");
    return asked ? std::max(1, std::atoi(asked)) : 0;
}

/// The records of a line of `table`: "ID:TEAM:KILLS:DEATHS" by the player's id.
std::map<int, std::string> Records(const std::string& table)
{
    std::map<int, std::string> records;
    std::istringstream words(table);
    std::string word;
    words >> word;
    while (words >> word)
        records[std::stoi(word)] = word;
    return records;
}

constexpr int FIRST_BOT = 900;

/// Each player's battle lasts its time from his own start, a bot takes the place of one whose time ran out, and a
/// bot that leaves takes its record along. So the final table of one who ended later agrees with an earlier one if
/// it gives each record of both unchanged, keeps every player, and only adds or drops bots.
testing::AssertionResult Agree(const std::string& earlier, const std::string& later)
{
    const auto before = Records(earlier);
    const auto after = Records(later);
    const auto disagree = [&] { return testing::AssertionFailure() << earlier << "\n" << later; };
    for (const auto& [id, record] : before) {
        const auto found = after.find(id);
        if (found == after.end() ? id < FIRST_BOT : found->second != record)
            return disagree();
    }
    for (const auto& [id, record] : after) {
        if (!before.contains(id) && id < FIRST_BOT)
            return disagree();
    }
    return testing::AssertionSuccess();
}

/// What `table` printed at the end of the battle, with the bots calm from a little before it.
std::string FinalTable(OnlineGame& game)
{
    game.Program().Send(fmt::format(R"(allow error "Switch master"
                                       wait tappable btnEnd within {}
                                       table)",
                                    BATTLE_SECONDS + 120));
    const std::optional<std::string> line = game.Program().WaitForLine("table");
    return line ? line->substr(line->find("table")) : "ended before the table:\n" + game.Program().Output();
}

TEST(RoughNetwork, FourPlayersAndTheBotsAgreeOnEveryTableThoughTheMasterIsKilledInEach)
{
    // Three battles in real time take about seven minutes, too long for the plain run.
    if (BattleCount() == 0)
        GTEST_SKIP() << "./check --rough runs it";
    const OnlineBackend backend(
        fmt::format(R"({{"options": {{"GameData": {{"maxInactivityTime": 1000, "maxPing": 5000, "maxMasterPing": 5000,
            "respawnTime": 2, "battleDuration": {}}}}}}})",
                    BATTLE_SECONDS),
        {"relay.delay=0.15", "relay.loss=0.05"});
    std::array<std::unique_ptr<OnlineGame>, PLAYERS> games;
    for (auto& game : games)
        game = std::make_unique<OnlineGame>(backend);

    for (int battle = 0; battle < BattleCount(); ++battle) {
        SCOPED_TRACE(fmt::format("battle {}", battle + 1));
        // Each battle another player comes first, and so is the master whom it loses.
        const auto player = [&](int place) -> OnlineGame& { return *games[(battle + place) % PLAYERS]; };
        ASSERT_TRUE(player(0).Plays("enter-battle 801\nwait object Vehicle_1 within 90\nwait master within 30"));
        for (int place = 1; place < PLAYERS; ++place)
            ASSERT_TRUE(
                player(place).Plays(fmt::format("enter-battle 801\nwait object Vehicle_{} within 90", place + 1)));

        const auto survivorsIn = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(BATTLE_SECONDS / 3));
        player(0).Program().Kill();
        // A kill in the last moment counts for those whose battle still runs, so the fight stops before the end.
        std::this_thread::sleep_until(survivorsIn + std::chrono::seconds(BATTLE_SECONDS - 25));
        for (int place = 1; place < PLAYERS; ++place)
            player(place).Program().Send("calm-bots 60");
        std::vector<std::string> tables;
        for (int place = 1; place < PLAYERS; ++place)
            tables.push_back(FinalTable(player(place)));
        EXPECT_NE(tables[0].find(fmt::format(" {}:", FIRST_BOT)), std::string::npos) << tables[0];
        // They came in this order, and so end in it.
        for (size_t one = 0; one < tables.size(); ++one) {
            for (size_t later = one + 1; later < tables.size(); ++later)
                EXPECT_TRUE(Agree(tables[one], tables[later]));
        }

        for (int place = 1; place < PLAYERS; ++place)
            ASSERT_TRUE(player(place).Plays("tap btnEnd\nwait scene Hangar_Lumbrook_Standart within 60"));
        player(0).Restart();
    }
    for (auto& game : games)
        EXPECT_EQ(game->Program().Finish(), 0) << game->Program().Output();
}

} // namespace
