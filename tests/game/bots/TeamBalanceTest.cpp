/*
 * Puts a player, two bots and a copy of another player into a team battle, takes the copy away and
 * looks at which bots remain. The dispatcher under test is added once by the fixture, so the rows
 * of the table share it, and each row clears the registry behind it.
 */
#include "engine/inject/Contexts.h"
#include "game/bots/BotDispatcher.h"
#include "game/startup/GameData.h"
#include "game/units/UnitsInRoom.h"

#include <algorithm>

namespace {

/// The master of a team battle that is not filled with bots, so that only the balancing removes any.
struct TeamBalance : UnitsInRoom {
    TeamBalance()
    {
        UseTeamMode();
        BattleController::Instance()->SetBattleMode(GameMode::Team);
        GameData::isBotsEnabled = false;
        GameData::maxBotCount = 2;
        Contexts::Project().BindFactory<UserVehicle::Factory>();
        SceneObject::Create("Bots")->Add<BotDispatcher>();
        RunFrames();
    }

    static std::vector<int> BotTeams()
    {
        std::vector<int> teams;
        for (const auto& [id, unit] : BattleController::allVehicles) {
            if (unit && BotDispatcher::IsBotId(id))
                teams.push_back(unit->TeamId());
        }
        // Sorted so that the expected lists need not follow the registry's order.
        std::ranges::sort(teams);
        return teams;
    }
};

TEST_F(TeamBalance, TheLargerTeamLosesABotWhenAPlayerLeavesWhateverThePlayersOwnTeam)
{
    // The player counts for his own team beside the bots. In the first row team 0 has him and a
    // bot against one bot, so the bot of team 0 goes. With two bots against nobody just one goes.
    // Team -1 adds to neither side.
    const struct {
        const char* why;
        int ownTeam;
        int botTeams[2];
        std::vector<int> left;
    } cases[] = {
        {"his own team is the larger", 0, {0, 1}, {1}},
        {"the other team is the larger", 1, {0, 0}, {0}},
        {"he has no team yet", -1, {0, 0}, {0}},
        {"level without him", -1, {0, 1}, {0, 1}},
        {"a bot of no team is on neither side", -1, {-1, 1}, {-1}},
    };
    for (const auto& [why, ownTeam, botTeams, left] : cases) {
        const CapturedLog log;
        const Ref<DummyUnit> own = CreateOwn();
        own->data->teamId = ownTeam;
        BattleController::SetMyData(own->data);
        for (int i = 0; i < 2; ++i)
            CreateBot(900 + i, botTeams[i]);
        const Ref<DummyUnit> leaver = CreateCopy(Record(1));
        RunFrames(2);

        leaver->Object().DestroyNow();
        // The removal is given a second to happen, and in the level row a second to show that it
        // does not.
        RunSeconds(1);
        EXPECT_EQ(BotTeams(), left) << why;
        EXPECT_EQ(log.Errors(), std::vector<std::string>()) << why;

        // This registry keeps the units that have gone.
        for (const Ref<VehicleController>& unit : BattleController::allVehicles.Values()) {
            if (unit)
                unit->Object().DestroyNow();
        }
        // Ids 900 and 901 are used again by the next row, so no old entry may remain.
        BattleController::allVehicles.clear();
        BattleController::SetMyData(nullptr);
        RunFrames(2);
    }
}

} // namespace
