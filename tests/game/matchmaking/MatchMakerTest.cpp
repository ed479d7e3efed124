/*
 * Tests matchmaking against a simulated room with team mode, four places and two special
 * countries. Rules and the current vehicle's battles choose the room group, the room's "cntr"
 * property and the members by team choose a team, and room listings are filtered and ranked. A
 * further test lets the game manager keep the team counts itself, and the last one pins the byte
 * form in which a team travels.
 */
#include "game/matchmaking/MatchMaker.h"

#include "engine/inject/Contexts.h"
#include "engine/value/Json.h"
#include "game/battle/GameManager.h"
#include "game/bots/BotDispatcher.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/matchmaking/rooms/RoomInfoManager.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/units/UnitsInRoom.h"
#include "game/units/parameters/UnitParameterCalculatorSoldier.h"

namespace {

RoomCountryInfo::Teams TeamsOf(RoomCountryInfo first, RoomCountryInfo second)
{
    return {std::make_shared<RoomCountryInfo>(first), std::make_shared<RoomCountryInfo>(second)};
}

struct Matchmaking : UnitsInRoom {
    Matchmaking()
    {
        UseTeamMode();
        GameData::maxPlayers = 4;
        maker->SetSpecialCountries({"fi", "se"});
    }

    const Ref<MatchMaker> maker = MatchMaker::Instance();
};

TEST_F(Matchmaking, TheRuleFollowsTheUnitsBattlesAndNewcomersStayInTheSandbox)
{
    maker->SetMatchmakerRules(Json::Parse(R"([
        {"battlesLimit": 5, "normalRoomChance": 1, "targetBotBeforeLastRoomChance": 11, "targetBotNormalRoomChance": 12},
        {"battlesLimit": 9, "lastRoomChance": 1, "targetBotLastRoomChance": 21, "targetBotNextRoomChance": 22}])")
                                  .value());
    const auto unit = VehicleUpgrades::FromDictionary(ValueDictionary{{"tankId", 1}});
    ProfileInfo::Instance()->vehicleUpgrades.Set(ProfileInfo::Instance()->CurrentVehicle(), unit);

    // A limit is exclusive: 4 battles fall under the first rule and keep group 2, while 5 move on
    // to the second rule and go one group down. At 50, past the last limit, the last rule still
    // holds. Group 1 goes to room 100 with the first rule's bot weight despite its 50 battles.
    const struct {
        int group, battles, room, botWeight;
    } cases[] = {{1, 50, 100, 11}, {2, 4, 2, 12}, {2, 5, 1, 22}, {2, 50, 1, 22}};
    for (const auto& [group, battles, room, botWeight] : cases) {
        unit->battlesCount = battles;
        EXPECT_EQ(maker->GetMatchmakingGroup(group), room) << battles;
        EXPECT_EQ(BotDispatcher::botTypePriorities.At(BotBehaviours::Target), botWeight) << battles;
    }
}

TEST_F(Matchmaking, APlayerGetsTheLighterTeamThatTakesHisCountryAndSquad)
{
    const struct {
        const char* why;
        // An empty claim takes anyone, "**" takes countries that are not special, and a country
        // code takes that country alone.
        const char* claims[2];
        // Id 900 is a bot: it fills a place but does not count when the teams are weighed.
        std::vector<int> members[2];
        const char* country;
        // Squad members are counted without the player himself. Four places make two per team, so
        // a player with one member needs an empty team.
        int squadMembers, team;
    } cases[] = {
        {"a tie", {"", ""}, {{}, {}}, "de", 0, 0},
        {"the lighter one", {"**", ""}, {{1}, {}}, "de", 0, 1},
        {"bots weigh nothing", {"", "**"}, {{900}, {}}, "de", 0, 0},
        {"the lighter one is a special country's", {"fi", "**"}, {{}, {1}}, "de", 0, 1},
        {"a special country stays together", {"fi", ""}, {{1}, {}}, "fi", 0, 0},
        {"even when its team is full", {"fi", ""}, {{1, 2}, {}}, "fi", 0, -1},
        {"both are claimed by others", {"fi", "**"}, {{}, {}}, "se", 0, -1},
        {"the squad does not fit beside a bot", {"", ""}, {{900}, {}}, "de", 1, 1},
        {"nor anywhere", {"**", "**"}, {{1}, {2}}, "de", 1, -1},
    };
    for (const auto& [why, claims, members, country, squadMembers, team] : cases) {
        Realtime::Room().Set({{"cntr", TeamsOf({claims[0]}, {claims[1]})}});
        RunFrames();
        maker->PlayersCountByTeams = {{0, members[0]}, {1, members[1]}};
        const std::shared_ptr<TankData> player = Record();
        player->country = country;
        EXPECT_EQ(maker->GetTeamIdForNewPlayer(*player, squadMembers), team) << why;
    }
}

TEST_F(Matchmaking, ARoomIsJudgedByItsTeamsAndCounts)
{
    const auto room = [](RoomCountryInfo first, RoomCountryInfo second) {
        return RoomListing{.playerCount = 1, .properties = {{"gm", 2}, {"bcn", 3}, {"cntr", TeamsOf(first, second)}}};
    };
    ProfileInfo::Instance()->SetCountryCode("fi");
    const RoomListing ahead = room({"fi", 1}, {"**", 0});
    const RoomListing behind = room({"fi", 1}, {"**", 2});

    EXPECT_TRUE(maker->RoomIsOpenForMe(behind));
    EXPECT_FALSE(maker->RoomIsOpenForMe(room({"fi", 2}, {"**", 0})));
    EXPECT_FALSE(maker->RoomIsOpenForMe(room({"se", 0}, {"**", 0})));
    // The better room is the one where the player's country is behind, 1 against 2, not the one
    // where it leads 1 to 0.
    EXPECT_EQ(MatchMaker::GetBestRoomFromMatched({&ahead, &behind}, "fi"), &behind);

    // One player and the three of "bcn" make 4, which is cut to 3 while a room holds 4 and stays
    // whole when it holds 10.
    EXPECT_EQ(MatchMaker::TrimmedVehicleCountInRoom(ahead), 3) << "a tile never shows a full room";
    GameData::maxPlayers = 10;
    EXPECT_EQ(MatchMaker::TrimmedVehicleCountInRoom(ahead), 4);
}

TEST_F(Matchmaking, TheMasterCountsThePlayersOfEachTeamButMakesNoTeamsForARoomThatHasNone)
{
    // The manager hears the units come; the test's scene is no map, which his start reports.
    Contexts::Project().Bind<RoomInfoManager>();
    Contexts::Project().Bind<UnitParameterCalculatorSoldier, UnitParameterCalculator>();
    SceneObject::Create("Manager")->Add<GameManager>();
    RunFrames();
    CreateOwn();
    RunFrames(2);
    EXPECT_TRUE(Realtime::Room().Get("cntr").IsNull());
    EXPECT_EQ(maker->GetTeamIdForNewPlayer(*Record(), 0), 0) << "a room without teams takes anyone into the first";

    Realtime::Room().Set({{"cntr", TeamsOf({}, {})}});
    CreateCopy(Record(1));
    RunFrames(2);
    // The own unit came before the teams existed, yet it is counted once they do, beside the copy
    // in the other team.
    const RoomCountryInfo::Teams teams = RoomCountryInfo::TeamsOf(Realtime::Room().Properties());
    ASSERT_EQ(teams.size(), 2U);
    EXPECT_EQ(teams[0]->players, 1);
    EXPECT_EQ(teams[1]->players, 1);
}

TEST(RoomCountryInfo, TravelsAsTenBytesWithItsPlayersInNetworkOrder)
{
    const struct {
        RoomCountryInfo team;
        // Four bytes of player count, highest first, then four of name length, lowest first, then
        // two of name, zero when it is empty. 258 is 1 * 256 + 2, so its count ends in 1, 2.
        WireBytes bytes;
    } cases[] = {
        {{"fi", 3}, {0, 0, 0, 3, 2, 0, 0, 0, 'f', 'i'}},
        {{"", 258}, {0, 0, 1, 2, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [team, bytes] : cases) {
        EXPECT_EQ(RoomCountryInfo::Serialize(team), bytes) << team.ToString();
        const auto read = RoomCountryInfo::Deserialize(bytes);
        EXPECT_EQ(std::tie(read->countryName, read->players), std::tie(team.countryName, team.players));
    }
    // The length promises two letters, but one is there.
    EXPECT_THROW(RoomCountryInfo::Deserialize({0, 0, 0, 3, 2, 0, 0, 0, 'f'}), WireError);
}

} // namespace
