/*
 * Tests the unit controller across the network: entering and leaving, who may command a unit,
 * bounds, damage, protection, distance, inactivity and reloading. The larger part follows a bot's
 * health when the master changes. Hits are applied at once but published to the room as "bthl"
 * plus the bot's id after a short interval, so a switch can catch damage that was not yet
 * published. The old master then sends it with TakeHandedOverDamage, and the tests check both ends
 * of that call. Actor 1 is this client and actor 2 the other player.
 */
#include "UnitsInRoom.h"

#include "engine/content/Resources.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/units/weapons/Weapon.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Unit = UnitsInRoom;

std::string LayerOf(const Ref<DummyUnit>& unit, const char* part)
{
    return Layers::Name(unit->Object().Find(part)->Layer());
}

TEST_F(Unit, TheOwnOneEntersTheBattleAndLeavesIt)
{
    // The counters must exist before the unit does, as it joins the battle while it is being
    // created.
    const EventCount joins(EventId::TankJoinedBattle), leaves(EventId::TankLeftTheGame);
    const auto unit = CreateOwn();
    EXPECT_TRUE(unit->IsMain() && unit->IsAvailable() && !unit->Rb()->IsKinematic());
    EXPECT_EQ(BattleController::FindVehicle(1), unit);
    EXPECT_EQ(BattleController::GameStat()->At(1), unit->Statistics());
    EXPECT_EQ(LayerOf(unit, "Mesh_Body") + " " + LayerOf(unit, "Bumper"), "Player TankBumper");
    EXPECT_TRUE(game.log.Has("statistics enabled"));
    // The mask is still empty right after creation. Two frames later it is the battle's mask
    // without the unit's own layer, so its shots pass over itself.
    EXPECT_EQ(unit->HitMask(), 0);

    RunFrames(2);
    EXPECT_EQ(unit->HitMask(), BattleController::HitMask() & ~Layers::Mask({"Player"}));
    // Read from the other player's view of the room, which proves that the property has travelled.
    EXPECT_EQ(other->Room().FindPlayer(1)->Get("ex"), WireValue(true));

    unit->SetIsAvailable(false);
    EXPECT_EQ(LayerOf(unit, "Mesh_Body") + " " + LayerOf(unit, "Bumper"), "ParallelWorld ParallelWorld");
    EXPECT_TRUE(unit->Rb()->IsKinematic() && !unit->IsVisible());
    EXPECT_EQ(Realtime::LocalPlayer()->Get("ex"), WireValue(false));

    unit->Object().DestroyNow();
    EXPECT_EQ(joins.count, 1);
    EXPECT_EQ(leaves.count, 1);
    EXPECT_EQ(game.log.Errors(), Lines{});
}

TEST_F(Unit, ACopyTakesWhatWasPublishedAndItsAvailabilityOnlyOnce)
{
    // Health 40 is published before the copy exists, so the copy must start from it and not from
    // the 100 in the record.
    other->LocalPlayer()->Set({{"hl", 40}});
    const auto record = Record();
    record->playerId = 1;
    const auto copy = CreateCopy(record);
    EXPECT_EQ(copy->PlayerId(), 2) << "the id is the sender's, whatever he claims";
    EXPECT_EQ(copy->Armor(), 40);
    EXPECT_TRUE(copy->IsInParallelWorld());

    // The first "ex" moves the copy out of the parallel world. The later false must not send it
    // back, so both rounds expect the Enemy layer.
    for (const bool exists : {true, false}) {
        other->LocalPlayer()->Set({{"ex", exists}});
        RunFrames(2);
        EXPECT_EQ(LayerOf(copy, "Mesh_Body"), "Enemy");
    }
}

TEST_F(Unit, WithoutASoundRecordThereIsNone)
{
    const auto endless = Record();
    endless->speed = INFINITY;
    const EventCount leaves(EventId::TankLeftTheGame);
    // No data, a number, a null and a record with an infinite speed. Each one must leave no object
    // and exactly one error, which is why the log is cleared every round.
    for (const WireArray& data : {WireArray{}, WireArray{7}, WireArray{nullptr}, WireArray{endless}}) {
        game.log.Clear();
        const int viewId = other.Create(DUMMY, false, data);
        RunFrames(3);
        EXPECT_FALSE(NetworkedObject::Find(viewId));
        EXPECT_EQ(game.log.Errors().size(), 1u);
    }
    EXPECT_EQ(leaves.count, 0);
    // A good record afterwards still gets through, so the refusals left nothing behind that blocks
    // the sender.
    EXPECT_TRUE(CreateCopy());
}

TEST_F(Unit, OneWithThePlayersOwnProfileIsReported)
{
    const auto record = Record();
    record->profileId = ProfileInfo::Instance()->profileId;
    CreateCopy(record);
    // The other player is actor 2, so his refused unit would have been registered under that id.
    EXPECT_FALSE(BattleController::FindVehicle(2));
    EXPECT_TRUE(RunUntil([&] { return game.log.Has("/player/log"); }));
}

TEST_F(Unit, OnlyTheOwnerCommandsAPlayersUnit)
{
    const auto own = CreateOwn(), bot = CreateBot(900), copy = CreateCopy();
    // The other player sends the same three commands to each unit. This client's own unit must
    // ignore them, while the bot and the sender's own unit obey.
    for (const auto& unit : {own, bot, copy}) {
        const int viewId = unit->NetworkView()->ViewId();
        other.Call(viewId, SendTo::Others, "Death", {unit->PlayerId()});
        other.Call(viewId, SendTo::Others, "ToggleInvulnerability", {true});
        other.Call(viewId, SendTo::Others, "Respawn", {Vector3(5, 0, 0), NO_ROTATION, true, false, unit->PlayerId()});
        RunFrames(2);

        const bool obeys = unit != own;
        EXPECT_EQ(unit->deaths, obeys ? 1 : 0);
        EXPECT_EQ(unit->IsInvulnerable(), obeys);
        EXPECT_EQ(unit->Object().Position().x, obeys ? 5 : 0);
    }
}

TEST_F(Unit, ABotsLayerIsAnEnemyOfTheOtherTeamWhileItExists)
{
    UseTeamMode();
    const auto own = CreateOwn(), mate = CreateBot(900, 0);
    RunFrames(2);
    const auto enemy = CreateBot(901, 1);
    RunFrames(2);
    // The bots get separate layers: the mate is on Bot1 and the enemy on Bot2, as the two opposite
    // masks show. Own and mate share a side and therefore a mask.
    EXPECT_EQ(own->EnemyLayerMask(), Layers::Mask({"Enemy", "Bot2"}));
    EXPECT_EQ(mate->EnemyLayerMask(), own->EnemyLayerMask());
    EXPECT_EQ(enemy->EnemyLayerMask(), Layers::Mask({"Player", "Friend", "Bot1"}));
    EXPECT_EQ(Realtime::Room().Get("btex901"), WireValue(true));

    enemy->Object().DestroyNow();
    // With the last enemy bot gone its layer leaves the mask, while the layer for enemy players
    // stays.
    EXPECT_EQ(own->EnemyLayerMask(), Layers::Mask({"Enemy"}));
}

TEST_F(Unit, ParametersStayWithinTheirBounds)
{
    const auto unit = CreateOwn();
    // The sign of a negative maximum is dropped, and the current armor comes down from 100 to the
    // new maximum of 80.
    unit->SetMaxArmor(-80);
    EXPECT_EQ(unit->Armor(), 80);
    unit->SetArmor(-5);
    EXPECT_TRUE(unit->IsDead() && unit->Armor() == 0);
    // A negative speed does not drive the unit backwards: the result is 4.
    unit->SetSpeed(-40);
    EXPECT_EQ(unit->MaxSpeed(), 4);
    unit->SetROF(-1);
    EXPECT_EQ(unit->ROF(), 0);
    for (const auto& [armor, bonus] : {std::pair{126, 10}, {137, 15}}) {
        unit->SetMaxArmor(armor);
        EXPECT_EQ(unit->ExperienceBonus(), bonus);
    }
}

TEST_F(Unit, DamageDependsOnTheZoneAndTheVictim)
{
    // The base damage is 100 with a spread of 10 percent, 90 to 110. A head hit triples it to 270
    // to 330, for a newbie it is 1.5 times, 135 to 165, and a vehicle that ignores critical hits
    // takes it like a body hit.
    const struct {
        bool head, newbie, ignoresCrits;
        int least, most;
    } cases[] = {{false, false, false, 90, 110},
                 {true, false, false, 270, 330},
                 {true, true, false, 135, 165},
                 {true, false, true, 90, 110}};
    const auto unit = CreateOwn();
    unit->vehicleInfo = std::make_shared<VehicleInfo>();
    for (const auto& [head, newbie, ignoresCrits, least, most] : cases) {
        unit->data->newbie = newbie;
        unit->vehicleInfo->isIgnoringCritHits = ignoresCrits;
        // The spread is random. With 500 draws both ends are very likely to come up, so the
        // smallest and largest are compared with the limits, give or take 1.
        std::vector<int> hits(500);
        std::ranges::generate(hits, [&] { return unit->CalcDamage(100, head); });
        EXPECT_NEAR(std::ranges::min(hits), least, 1);
        EXPECT_NEAR(std::ranges::max(hits), most, 1);
    }
}

TEST_F(Unit, ABurstOfHitsIsPublishedOnceAfterTheInterval)
{
    const auto own = CreateOwn(), bot = CreateBot(900);
    for (int hit = 0; hit < 2; ++hit) {
        // Two hits of 15 fall 0.13 s apart. Nothing is published 0.26 s after the first, and at
        // 0.36 s the room holds 100 - 15 - 15 = 70, one value for both.
        Dispatcher::Send(EventId::ShellHit, EventInfo_IIIIV(900, 15, 2, 0, {}));
        RunSeconds(0.13f);
    }
    EXPECT_TRUE(Realtime::Room().Get("bthl900").IsNull());
    RunSeconds(0.1f);
    EXPECT_EQ(Realtime::Room().Get("bthl900"), WireValue(70));
    EXPECT_EQ(own->Armor(), 100);
}

TEST_F(Unit, TheOldMasterPassesHisBotsHitsToTheHeirAndKeepsNoneOfThem)
{
    // The expected call lists the damage, attacker 2, shell type 0, whether the death is dealt
    // with, and pairs of a copy's actor and the damage it has shown. So [1, 30] says that this
    // client's copy already took 30 off. In the third row the later 90 would kill a bot with 70
    // left, yet the armor stays 70, because that hit belongs to the heir.
    const struct {
        const char* why;
        int before, after;
        std::string handedOver;
        int armor, kills;
    } cases[] = {
        {"a hit before the switch and one after", 30, 20, "[30, 2, 0, False, [1, 30]]", 70, 0},
        {"a lethal hit before the switch is his to announce", 100, 20, "[100, 2, 0, True, [1, 100]]", 0, 1},
        {"a lethal hit after the switch is the heir's", 30, 90, "[30, 2, 0, False, [1, 30]]", 70, 0},
    };
    for (const auto& [why, before, after, handedOver, armor, kills] : cases) {
        ASSERT_TRUE(Realtime::IsMaster()) << why;
        const auto bot = CreateBot(900);
        SendFromOther(EventId::ShellHit, EventInfo_IIIIV(900, before, 2, 0, {}));
        ASSERT_TRUE(Realtime::HandMasterTo(other->LocalPlayer()->Actor()));
        RunFrames(2);
        // What the other player heard up to here is thrown away, so the counts below cover the
        // time after the switch.
        other.Take();
        HitsHeard heir(other);

        // The attacker has not heard of the switch yet.
        SendFromOther(EventId::ShellHit, EventInfo_IIIIV(900, after, 2, 0, {}));
        RunSeconds(0.4f);
        const Lines heard = other.Take();
        const auto count = [&](const std::string& part) {
            return std::ranges::count_if(heard,
                                         [&](const std::string& line) { return line.find(part) != std::string::npos; });
        };
        EXPECT_EQ(count("TakeHandedOverDamage" + handedOver), 1) << why;
        EXPECT_EQ(heir.hits, (std::vector<std::pair<int, int>>{{900, after}})) << why;
        // The old master may no longer write the bot's health, or he could overwrite the heir's
        // value.
        EXPECT_EQ(count("bthl900"), 0) << why;
        EXPECT_EQ(bot->Armor(), armor) << why;
        EXPECT_EQ(bot->announcedKills, kills) << why;

        // The role comes back and the bot is removed everywhere, because the next row starts as
        // master with a new bot 900.
        other->HandMasterTo(Realtime::LocalPlayer()->Actor());
        RunFrames(2);
        bot->NetworkView()->DestroyEverywhere();
        RunFrames(2);
    }
}

TEST_F(Unit, WhileTheRelayPassesTheRoleOnTheOldMasterTakesNoHitsAndPublishesNone)
{
    const struct {
        const char* why;
        int during;
        bool isLeaving;
    } cases[] = {
        {"a hit", 20, false},
        {"a lethal hit, whose death the heir alone could make known", 90, false},
        {"a master who leaves meanwhile", 20, true},
    };
    for (const auto& [why, during, isLeaving] : cases) {
        // An earlier row has to have given the role back, otherwise the first hit would not be
        // collected here.
        ASSERT_TRUE(Realtime::IsMaster()) << why;
        const auto bot = CreateBot(900);
        SendFromOther(EventId::ShellHit, EventInfo_IIIIV(900, 30, 2, 0, {}));
        other.Take();
        HitsHeard heir(other);

        // Each way takes 0.3 s: the second hit reaches the relay before the request, and this client after it.
        relay.SetConditions({.delaySeconds = 0.6});
        const auto hit = std::make_shared<Dispatcher::PhotonEventAdapter>(
            static_cast<int>(EventId::ShellHit), std::make_shared<EventInfo_IIIIV>(900, during, 2, 0, Vector3{}));
        // Sent straight to the master without SendFromOther, which would run two frames before the
        // request below. The relay picks the master when the event reaches it at 0.3 s, and the
        // request gets there at 0.35 s.
        other->RaiseEvent(Dispatcher::DISPATCHER_EVENT_CODE, hit, {SendTo::Master});
        RunSeconds(0.05f);
        ASSERT_TRUE(Realtime::HandMasterTo(other->LocalPlayer()->Actor()));
        // At 0.55 s this client still counts as master but knows that it is handing over. The hit
        // arrives at 0.6 s and news of the switch at 0.65 s, so the hit lands in the gap between.
        RunSeconds(0.5f);
        ASSERT_TRUE(Realtime::IsMaster() && Realtime::IsHandingMasterOver()) << why;
        if (isLeaving)
            bot->PublishHealthNow();
        RunSeconds(1.2f);
        const Lines heard = other.Take();
        const auto count = [&](const std::string& part) {
            return std::ranges::count_if(heard,
                                         [&](const std::string& line) { return line.find(part) != std::string::npos; });
        };

        // The 30 from before the request is handed over once, and the hit from the gap is passed
        // on as a hit. Here the armor stays at 100 - 30 = 70.
        EXPECT_EQ(count("TakeHandedOverDamage[30, 2, 0, False, [1, 30]]"), 1) << why;
        EXPECT_EQ(heir.hits, (std::vector<std::pair<int, int>>{{900, during}})) << why;
        EXPECT_EQ(count("bthl900"), 0) << why;
        EXPECT_EQ(bot->Armor(), 70) << why;
        EXPECT_EQ(bot->announcedKills, 0) << why;

        // The delay is lifted first, so that two frames are enough for the role to come back.
        relay.SetConditions({});
        other->HandMasterTo(Realtime::LocalPlayer()->Actor());
        RunFrames(2);
        bot->NetworkView()->DestroyEverywhere();
        RunFrames(2);
    }
}

TEST_F(Unit, TheHeirTakesTheDamageThatTheOldMasterHadNotPublished)
{
    // Here this client is the heir. After the handed-over damage each bot takes a normal hit of
    // 10. Row one: 100 - 30 - 10 = 60. In row four this copy, actor 1, has shown 30 of the 50
    // already, so it loses 20 more and then 10, leaving 70. In the last row it has shown the whole
    // 100, so the extra 10 alone counts and 90 remain.
    const struct {
        const char* why;
        int damage;
        bool isDeathDealtWith;
        std::vector<int> shownBy;
        int armor, kills;
    } cases[] = {
        {"a hit", 30, false, {2, 30}, 60, 0},
        {"a lethal hit kills the heir's copy", 100, false, {2, 100}, 0, 1},
        {"a death that the old master announced", 40, true, {2, 40}, 0, 0},
        {"of a burst that went round, only what this copy did not show yet", 50, false, {1, 30, 2, 50}, 70, 0},
        {"a burst that this copy showed before kills nothing again", 100, false, {1, 100}, 90, 0},
    };
    const auto bots = CreateBotsWhoseRoleCameBack(static_cast<int>(std::size(cases)));

    for (int row = 0; row < std::ssize(cases); ++row) {
        const auto& [why, damage, isDeathDealtWith, shownBy, armor, kills] = cases[row];
        other.Call(bots[row]->NetworkView()->ViewId(), SendTo::Master, "TakeHandedOverDamage",
                   {damage, 2, 0, isDeathDealtWith, shownBy});
        RunFrames(2);
        SendFromOther(EventId::ShellHit, EventInfo_IIIIV(900 + row, 10, 2, 0, {}));
    }
    // One wait covers the publishing interval of all bots, which is why the checks have a loop of
    // their own.
    RunSeconds(0.4f);
    for (int row = 0; row < std::ssize(cases); ++row) {
        const auto& [why, damage, isDeathDealtWith, shownBy, armor, kills] = cases[row];
        EXPECT_EQ(bots[row]->Armor(), armor) << why;
        EXPECT_EQ(Realtime::Room().Get(fmt::format("bthl{}", 900 + row)), WireValue(armor)) << why;
        EXPECT_EQ(bots[row]->announcedKills, kills) << why;
    }
}

TEST_F(Unit, AMalformedHandOverNeitherCrashesNorCorruptsTheHealth)
{
    constexpr int HUGE_DAMAGE = std::numeric_limits<int>::max();
    // The list must hold pairs, so a single number is an error and takes nothing. A negative
    // amount must not heal, and a pair for actor 77 says nothing about this copy, which loses the
    // full 30.
    const struct {
        const char* why;
        WireArray call;
        int calls;
        int armor, kills;
        std::size_t errors;
    } cases[] = {
        {"an odd list of copies is turned down", {30, 2, 0, false, std::vector<int>{2}}, 1, 100, 0, 1},
        {"negative damage takes nothing", {-30, 2, 0, false, std::vector<int>{2, -30, 1, -30}}, 1, 100, 0, 0},
        {"an unknown copy does not spare this one", {30, 2, 0, false, std::vector<int>{77, 30}}, 1, 70, 0, 0},
        {"huge bursts, claimed twice by one copy and merged, kill once",
         {HUGE_DAMAGE, 2, 0, false, std::vector<int>{2, HUGE_DAMAGE, 2, HUGE_DAMAGE}},
         2,
         0,
         1,
         0},
    };
    const auto bots = CreateBotsWhoseRoleCameBack(static_cast<int>(std::size(cases)));

    for (int row = 0; row < std::ssize(cases); ++row) {
        const auto& [why, call, calls, armor, kills, errors] = cases[row];
        // Errors are counted per row, so the log starts empty each time.
        game.log.Clear();
        for (int i = 0; i < calls; ++i)
            other.Call(bots[row]->NetworkView()->ViewId(), SendTo::Master, "TakeHandedOverDamage", call);
        RunSeconds(0.4f);
        EXPECT_EQ(bots[row]->Armor(), armor) << why;
        EXPECT_EQ(bots[row]->announcedKills, kills) << why;
        EXPECT_EQ(game.log.Errors().size(), errors) << why;
    }
}

TEST_F(Unit, TheHeirsCopyOfABotThatTheOldMasterSawDieIsNotKilledAgain)
{
    const auto bot = CreateBot(900);
    RunFrames(2);
    ASSERT_TRUE(Realtime::HandMasterTo(other->LocalPlayer()->Actor()));
    RunFrames(2);
    // The old master's copy died, he told everyone, and he left before its health went out.
    other.Call(bot->NetworkView()->ViewId(), SendTo::All, "Death", {900});
    ASSERT_TRUE(other->HandMasterTo(Realtime::LocalPlayer()->Actor()));
    RunFrames(2);
    other.Take();

    // This hit empties the copy's armor, but its death has already been made known, so no kill may
    // follow. The hand-over then says the same through its flag.
    SendFromOther(EventId::ShellHit, EventInfo_IIIIV(900, 100, 2, 0, {}));
    other.Call(bot->NetworkView()->ViewId(), SendTo::Master, "TakeHandedOverDamage",
               {40, 2, 0, true, std::vector<int>{2, 40}});
    RunSeconds(0.4f);
    EXPECT_EQ(bot->Armor(), 0);
    EXPECT_EQ(bot->announcedKills, 0);
    EXPECT_EQ(Realtime::Room().Get("bthl900"), WireValue(0));

    bot->NetworkView()->Call(SendTo::All, "Respawn", Vector3{}, Quaternion{}, true, false, 900);
    RunFrames(2);
    // The respawn of the test unit only moves it, so the armor is filled by hand. The next 100
    // then kills it and is announced.
    bot->SetArmor(100);
    SendFromOther(EventId::ShellHit, EventInfo_IIIIV(900, 100, 2, 0, {}));
    EXPECT_EQ(bot->announcedKills, 1) << "after a respawn, a death is his own again";
}

TEST_F(Unit, AMasterWhoLeavesPublishesTheHitsOfHisLastMomentsFirst)
{
    const auto bot = CreateBot(900);
    SendFromOther(EventId::ShellHit, EventInfo_IIIIV(900, 30, 2, 0, {}));
    other.Take();
    // The hit of 30 is still waiting for the interval. Publishing has to come before the
    // disconnect, since afterwards there is no room to write to.
    bot->PublishHealthNow();
    Realtime::Disconnect();
    RunFrames(4);
    // The exact list fixes the order: the health of 70 arrives before the role passes on, so the
    // new master starts from the right value. It also shows that nothing else was sent.
    EXPECT_EQ(other.Take(),
              (Lines{"room bthl900=70", fmt::format("master {}", other->LocalPlayer()->Actor()), "1 left"}));
}

TEST_F(Unit, InvulnerabilityRunsOut)
{
    const auto unit = CreateOwn();
    unit->RespawnInvulnerability();
    // Protection lasts 1 s: it still holds at 0.9 s and has gone at 1.1 s. The statistics follow
    // it both ways.
    RunSeconds(0.9f);
    EXPECT_TRUE(unit->IsInvulnerable());
    EXPECT_EQ(BattleStatisticsManager::BattleStats()["IsImmortal"], 1);
    RunSeconds(0.2f);
    EXPECT_FALSE(unit->IsInvulnerable());
    EXPECT_EQ(BattleStatisticsManager::BattleStats()["IsImmortal"], 0);
}

TEST_F(Unit, ThePlayersProtectionRunsOnlyOnceTheLoadingOverlayHasGone)
{
    if (!CorvaneSplashScreen::Instance())
        Resources::Spawn("Common/CorvaneSplashScreen");
    const Ref<CorvaneSplashScreen> splash = CorvaneSplashScreen::Instance();
    splash->SetActive(true);
    const auto own = CreateOwn(), bot = CreateBot(900, 0);
    RunFrames(2);
    for (const auto& unit : {own, bot})
        unit->RespawnInvulnerability();
    // Three seconds is well past the 1 s of protection. The bot's has run out, while the player's
    // has not begun to count.
    RunSeconds(3);
    EXPECT_TRUE(own->IsInvulnerable()) << "behind the overlay";
    EXPECT_FALSE(bot->IsInvulnerable()) << "a bot's runs from its spawn";

    splash->SetActive(false);
    // The full second starts when the overlay goes, so it holds for another 0.9 s and ends by 1.1
    // s.
    RunSeconds(0.9f);
    EXPECT_TRUE(own->IsInvulnerable());
    RunSeconds(0.2f);
    EXPECT_FALSE(own->IsInvulnerable());
}

TEST_F(Unit, AnOverlayThatStaysUpHoldsThePlayersProtectionForAFewSecondsOnly)
{
    if (!CorvaneSplashScreen::Instance())
        Resources::Spawn("Common/CorvaneSplashScreen");
    CorvaneSplashScreen::Instance()->SetActive(true);
    const auto own = CreateOwn();
    RunFrames(2);
    own->RespawnInvulnerability();
    // With 1 s of protection still to run after the hold, an end between 6.8 and 7.2 s means that
    // the overlay holds it for about 6 s.
    RunSeconds(6.8f);
    EXPECT_TRUE(own->IsInvulnerable()) << "held, then running down";
    RunSeconds(0.4f);
    EXPECT_FALSE(own->IsInvulnerable()) << "the overlay is still up";
}

TEST_F(Unit, TheOdometerCountsTheWayOverGroundButNoRespawn)
{
    const auto unit = CreateOwn();
    // A step of (0.6, 1, 0.8) covers 1 m over ground, as 0.36 + 0.64 = 1, and the climb does not
    // count. Ten steps make 10 m. The frame after the loop lets the last step be measured.
    const auto walk = [&] {
        for (int step = 0; step < 10; ++step) {
            RunFrames();
            unit->Object().SetPosition(unit->Object().Position() + Vector3(0.6f, 1, 0.8f));
        }
        RunFrames();
    };
    walk();
    unit->NetworkView()->Call(SendTo::All, "Respawn", Vector3(90, 0, 0), NO_ROTATION, true, false, 1);
    walk();
    unit->SetArmor(0);
    walk();
    // The first two walks give 10 + 10 = 20. The respawn jump to x = 90 and the walk of the dead
    // unit add nothing.
    EXPECT_NEAR(unit->Odometer(), 20, 0.01f);
}

TEST_F(Unit, TheMasterDropsAPlayerWhoseCopyStaysSilent)
{
    // The limit is the whole game's: the tests that follow get the usual one back.
    const struct ShortLimit {
        // The exchange sets the limit to 2 s and keeps the old value, which the destructor writes
        // back when the test ends.
        float usual = std::exchange(GameData::maxInactivityTime, 2.0f);
        ~ShortLimit() { GameData::maxInactivityTime = usual; }
    } shortLimit;
    const auto copy = CreateCopy();
    RunSeconds(1.5f);
    // The mark restarts the count: 3 s have passed in all at the first check, but only 1.5 s of
    // silence. One more second makes 2.5 s, over the limit, and the player leaves along with his
    // copy.
    copy->MarkActivity();
    RunSeconds(1.5f);
    EXPECT_TRUE(other->InRoom());
    RunSeconds(1);
    EXPECT_FALSE(other->InRoom() || copy);
}

TEST_F(Unit, AnEmptyWeaponReloadsByItselfOnlyForABot)
{
    const EventCount reloads(EventId::MainVehWeaponReloaded);
    // The bot must come first, because both units share one counter: it is still 0 after the bot's
    // round and 1 after the player's.
    for (const auto& unit : {CreateBot(900), CreateOwn()}) {
        Weapon weapon(*unit, ShellType::Usual);
        // The weapon is a local one and is updated by hand, once after the whole wait, so its
        // progress has to follow elapsed time and not the number of updates.
        const auto run = [&](float seconds) { RunSeconds(seconds), weapon.UpdateWeapon(); };
        weapon.FillReloadingData(*unit->data);
        weapon.ForceReload();
        weapon.RegisterShot();
        // One of two rounds is left, hence 0.5. The next shot must wait 60 / 120 = 0.5 s, so the
        // weapon is not ready after 0.4 s and is after 0.55 s.
        EXPECT_EQ(weapon.ReloadingProgress(), 0.5f);
        run(0.4f);
        EXPECT_FALSE(weapon.IsReady());
        run(0.15f);
        EXPECT_TRUE(weapon.IsReady());

        weapon.RegisterShot();
        EXPECT_EQ(weapon.IsReloading(), unit->IsBot());
        // For the player this starts the reload that the bot has begun by itself. Half of the 3 s
        // gives 0.5, and 1.5 + 1.55 = 3.05 s fills both rounds.
        weapon.ForceReload();
        run(1.5f);
        EXPECT_NEAR(weapon.ReloadingProgress(), 0.5f, 0.01f);
        run(1.55f);
        EXPECT_EQ(weapon.Counter(), 2);
        EXPECT_EQ(reloads.count, unit->IsBot() ? 0 : 1);
    }
}

} // namespace
