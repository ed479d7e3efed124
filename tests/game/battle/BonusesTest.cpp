/*
 * Checks bonuses from the drop to the grant: their wire form, their amounts, who may take them,
 * what the map lays out, the gold rush and what happens while the role of master changes hands. A
 * touch becomes a TryingTakeItem event, the master decides on it, and the grant goes out as
 * ItemTaken, which the fixture writes down. The tests share the dispatcher's list of items and the
 * global tables of chances and amounts, so they set the chances before they cause a drop. Those
 * about a hand-over delay the relay and depend on the exact order of sends and waits.
 */
#include "backend/game_server/BattleCeiling.h"
#include "engine/base/Random.h"
#include "engine/content/Resources.h"
#include "game/battle/bonuses/BonusDispatcher.h"
#include "game/battle/bonuses/BonusItem.h"
#include "game/battle/bonuses/GoldRush.h"
#include "game/startup/GameData.h"
#include "game/units/UnitsInRoom.h"

#include <set>

namespace {

// The items are a reference to the dispatcher's own vector, so a test sees drops and removals
// directly. It is bound, and both units are made, before the constructor's body spawns the ground
// and the points.
class Bonuses : public UnitsInRoom, public Tracked {
protected:
    Bonuses()
    {
        Resources::Spawn("Kit/Ground");
        Resources::Spawn("Levels/Depot/Points");
        Dispatcher::Subscribe(EventId::ItemTaken, BIND(NoteGrant), 0);
    }

    // Cancelling keeps handlers of later priorities from seeing the grant, so a test notes what
    // was granted without its further effects.
    void NoteGrant(const EventInfo_III& grant)
    {
        grants.push_back(fmt::format("{} {} to {}", static_cast<BonusType>(grant.int1), grant.int2, grant.int3));
        grant.CancelForNextPriority();
    }

    // With 1 for one kind and 0 for the other two, the kind of the next drop is certain and no
    // test depends on luck.
    static void DropOnly(int gold, int silver, int experience)
    {
        GameData::BonusChancesData() = {3, 0, gold, silver, experience};
    }

    void KillRival() { Dispatcher::Send(EventId::TankKilled, EventInfo_II(rival->PlayerId(), me->PlayerId())); }

    std::vector<Ref<BonusItem>>& items = SceneObject::Create("Bonuses")->Add<BonusDispatcher>()->BonusItems;
    const Ref<DummyUnit> me = CreateOwn();
    const Ref<DummyUnit> rival = CreateCopy();
    std::vector<std::string> grants;
};

// The point is optional at the end of the message: 16 bytes go without it and read back as point
// 0, and 20 bytes carry it. One byte less than that is an error and is not taken for the short
// form.
TEST(BonusInfo, TravelsWithItsPointOnlyIfItHasOne)
{
    WireBytes bytes = {0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 9};
    EXPECT_EQ(BonusInfo::Serialize({.amount = 258, .appearanceTime = 1, .ownerId = 9}), bytes);
    EXPECT_EQ(BonusInfo::Deserialize(bytes)->pointIndex, 0);

    bytes.insert(bytes.end(), {0, 0, 0, 4});
    EXPECT_EQ(BonusInfo::Deserialize(bytes)->pointIndex, 4);
    EXPECT_EQ(BonusInfo::Serialize(*BonusInfo::Deserialize(bytes)), bytes);
    bytes.pop_back();
    EXPECT_THROW(BonusInfo::Deserialize(bytes), WireError);
}

// The link between the two sides is the enumerator's name, so renaming a kind on one side alone
// breaks it. Inside this test GoldRush means the enumerator, not the class. "Kill" shows that the
// lookup does refuse unknown names.
TEST(BonusInfo, EveryKindThatABattleReportsPickedUpIsOneThatTheServerCounts)
{
    using enum BonusType;
    // What a fallen unit drops, the gold rush's pot, and what the map lays out.
    for (const BonusType kind :
         {Gold, Silver, Experience, GoldRush, Fuel, Boost, Reload, Attack, Health, Landmine, MissileShell})
        EXPECT_NE(backend::BattleItem::Named(EnumName(kind)), nullptr) << EnumName(kind);
    EXPECT_EQ(backend::BattleItem::Named("Kill"), nullptr);
}

TEST_F(Bonuses, AmountsFollowTheVictimsArmour)
{
    const struct {
        int armor, silver, experience;
    } cases[] = {{30, 50, 30}, {150, 140, 150}, {153, 160, 155}, {2, 50, 0}};
    // Experience comes in steps of five, so 153 gives 155 and 2 gives nothing. Silver has a floor:
    // armour of 30 and of 2 both yield 50.
    for (const auto& [armor, silver, experience] : cases) {
        rival->data->maxArmor = armor;
        EXPECT_EQ(BonusDispatcher::SilverBonusAmount(rival, 0), silver) << armor;
        EXPECT_EQ(BonusDispatcher::ExperienceBonusAmount(rival, me, true), experience) << armor;
    }
    // The rival still has the armour of 2 from the last case, which is worth no experience, so the
    // chosen kind has nothing to drop.
    DropOnly(0, 0, 1);
    KillRival();
    EXPECT_TRUE(items.empty()) << "no experience, no drop";
    EXPECT_EQ(BonusDispatcher::ExperienceBonusAmount(me, me, true), 0);
}

TEST_F(Bonuses, OneSeedGivesTheSameSilverWhateverWasDrawnBefore)
{
    const BonusAmounts before = GameData::BonusAmountsData();
    // A wide range of coefficients and a large armour spread the amounts, so that two seeds can be
    // told apart after rounding.
    GameData::BonusAmountsData().minRandomCoefficient = 0.5f;
    GameData::BonusAmountsData().maxRandomCoefficient = 4;
    rival->data->maxArmor = 1000;
    const auto silver = [&](std::uint64_t seed, int earlierDraws) {
        engine::Random::SetSeed(seed);
        // These draws move the shared generator on. Equal results with 0 and with 25 of them show
        // that the amounts hang on the seed and not on how much was drawn in between.
        for (int draw = 0; draw < earlierDraws; ++draw)
            engine::Random::Fraction();
        constexpr int DROPS = 5;
        std::vector<int> amounts;
        amounts.reserve(DROPS);
        for (int drop = 0; drop < DROPS; ++drop)
            amounts.push_back(BonusDispatcher::SilverBonusAmount(rival, 0));
        return amounts;
    };
    EXPECT_EQ(silver(7, 0), silver(7, 25));
    EXPECT_NE(silver(7, 0), silver(8, 0));
    // The table is global and outlives the fixture. The expectations above do not end the test
    // when they fail, so this line is still reached.
    GameData::BonusAmountsData() = before;
}

TEST_F(Bonuses, ADropGoesToTheFirstWhoAsksAndIsWorthLessToAClanMate)
{
    DropOnly(0, 1, 0);
    KillRival();
    ASSERT_EQ(items.size(), 1);
    const Ref<BonusItem> silver = items[0];
    EXPECT_TRUE(silver->Visible());
    EXPECT_NEAR(silver->BonusPosition().y, 0.8, 0.01);

    me->SetArmor(0);
    silver->Activate(me);
    EXPECT_TRUE(grants.empty()) << "the dead take nothing";
    me->SetArmor(100);
    me->SetIsAvailable(true);
    silver->Activate(me);
    // A second taker asks for the same item before a frame has passed. The list of grants at the
    // end has no entry for 900, so the first request settled it.
    Dispatcher::Send(EventId::TryingTakeItem, EventInfo_II(silver->Id(), 900));
    RunFrames();
    EXPECT_TRUE(items.empty());

    me->data->clanName = rival->data->clanName = "Owls";
    // The same victim is now of the player's clan, and the drop shrinks from 100 to 40.
    KillRival();
    items.at(0)->Activate(me);
    EXPECT_EQ(grants, (std::vector<std::string>{"Silver 100 to 1", "Silver 40 to 1"}));
}

TEST_F(Bonuses, InTheTutorialTheMasterKeepsOneAtEveryPointWhichShowAfterTenSeconds)
{
    // A new profile is in the tutorial, which waits neither for options nor for players, and whose lesson leads to
    // the nearest bonus: every point has one.
    const int everyPoint = 8;
    me->SetEnabled(false); // Or the battle ends for his idleness.
    Dispatcher::Send(EventId::NowImMaster, EventInfo_B(true));
    // The bonuses exist before they can be seen: at 9.8 s they are in the list but invisible, and
    // at 10.2 s they show. Eight different point indices mean that no point has two.
    RunSeconds(9.8f);
    ASSERT_EQ(items.size(), everyPoint) << "the copies that load the templates are gone";
    std::set<int> points;
    for (const Ref<BonusItem>& item : items) {
        EXPECT_FALSE(item->Visible());
        EXPECT_TRUE(item->bonusType == BonusType::Health || item->bonusType == BonusType::Fuel);
        points.insert(item->info.pointIndex);
    }
    EXPECT_EQ(points.size(), everyPoint);
    RunSeconds(0.4f);
    EXPECT_TRUE(items[0]->Visible());

    for (const Ref<BonusItem>& item : items)
        Dispatcher::Send(EventId::TryingTakeItem, EventInfo_II(item->Id(), me->PlayerId()));
    // The points stay empty for about 50 s after the bonuses are taken: still nothing at 49 s, and
    // all eight again at 51 s.
    RunSeconds(49);
    EXPECT_TRUE(items.empty());
    RunSeconds(2);
    EXPECT_EQ(items.size(), everyPoint);
    EXPECT_EQ(BonusDispatcher::MapBonusCount(), everyPoint);
}

TEST_F(Bonuses, MapBonusesNeedThreeUnitsOfMoreThanOneClan)
{
    // The player and his rival are only two. The bot makes three, and then the clans decide: one
    // without a clan differs from the Owls, while a third Owl makes it a battle of a single clan.
    EXPECT_FALSE(BonusDispatcher::CheckPlayersAmount());
    const auto bot = CreateBot(900);
    me->data->clanName = rival->data->clanName = "Owls";
    for (const auto& [clan, isEnough] : {std::pair{"", true}, {"Owls", false}, {"Bats", true}}) {
        bot->data->clanName = clan;
        EXPECT_EQ(BonusDispatcher::CheckPlayersAmount(), isEnough) << clan;
    }
}

TEST_F(Bonuses, ALateJoinerRetiresWhatLiesThereAndRemovesItAsMaster)
{
    DropOnly(1, 0, 0);
    KillRival();
    // The bonus has to be on the ground before this client gives up the role, so that it meets it
    // as an ordinary player whose tank appears later. Retiring only hides it; it is removed once
    // the role is back and NowImMaster is sent.
    Realtime::HandMasterTo(2);
    RunFrames(2);
    Dispatcher::Send(EventId::MainTankAppeared);
    const Ref<BonusItem> gold = items.at(0);
    EXPECT_FALSE(gold->Visible());

    other->HandMasterTo(1);
    RunFrames(2);
    Dispatcher::Send(EventId::NowImMaster, EventInfo_B(false));
    RunFrames();
    EXPECT_FALSE(gold);
}

// Score counts in whole points, then more kills, then fewer deaths, then the earlier record. In
// the second case 10.9 and 10.2 are both 10, so two kills beat one. Without a candidate the answer
// is 0, which is no player's id.
TEST_F(Bonuses, TheGoldRushsLeaderIsTheBestPlayerOtherThanTheMaster)
{
    struct Row {
        int id;
        float score;
        int kills, deaths;
    };
    const struct {
        const char* why;
        std::vector<Row> rows;
        int leader;
    } cases[] = {
        {"the master is passed over", {{1, 90, 0, 0}, {2, 10, 0, 0}, {3, 50, 0, 0}}, 3},
        {"fractions of a point do not count", {{2, 10.9f, 1, 0}, {3, 10.2f, 2, 5}}, 3},
        {"fewer deaths, then the earlier", {{2, 10, 1, 2}, {3, 10, 1, 1}, {4, 10, 1, 1}}, 3},
        {"nobody else", {{1, 90, 0, 0}}, 0},
    };
    for (const auto& [why, rows, leader] : cases) {
        PlayerStats records;
        for (const auto& [id, score, kills, deaths] : rows) {
            PlayerStat& record = *(records[id] = std::make_shared<PlayerStat>());
            std::tie(record.playerId, record.score, record.kills, record.deaths) = std::tie(id, score, kills, deaths);
        }
        EXPECT_EQ(GoldRush::FindLeader(records), leader) << why;
    }
}

TEST_F(Bonuses, StakesFillThePotUpToNinetyOnlyWhileTheGoldRushIsOn)
{
    // This stake comes before the gold rush is on and is lost, which is why the total below is 50
    // and not 55.
    GoldRush::PlayerStake(5);
    GoldRush::ActivateForBattle();
    GoldRush::PlayerStake(50);
    EXPECT_EQ(Realtime::Room().Get("goldLeader").As<int>(), rival->PlayerId());
    EXPECT_EQ(GoldRush::TotalStake(), 50);
    // The largest int on top of 50 must neither overflow nor pass the limit: the pot in the room
    // stops at 90.
    SendFromOther(EventId::GoldRushPlayerStakes, EventInfo_I(std::numeric_limits<int>::max()));
    EXPECT_EQ(Realtime::Room().Get("stake").As<int>(), 90);

    GoldRush::Disactivate();
    EXPECT_EQ(GoldRush::TotalStake(), 0);
}

TEST_F(Bonuses, TheLeaderDropsThePotWhenHeIsKilledOrOutOfTime)
{
    for (const bool isKilled : {true, false}) {
        GoldRush::ActivateForBattle();
        GoldRush::PlayerStake(2);
        if (isKilled)
            KillRival();
        else
            Dispatcher::Send(EventId::TankOutOfTime, EventInfo_I(rival->PlayerId()));

        EXPECT_EQ(GoldRush::Leader(), 0);
        EXPECT_EQ(Realtime::Room().Get("goldLeader").As<int>(), 0);
        // The pot lies there as an ordinary bonus and is taken like one, with the stake of 2 as
        // its amount.
        Dispatcher::Send(EventId::TryingTakeItem, EventInfo_II(items.at(0)->Id(), me->PlayerId()));
        EXPECT_EQ(std::exchange(grants, {}), std::vector<std::string>{"GoldRush 2 to 1"});
        // Lets the taken pot leave the list, because the second round looks for its own at index
        // 0.
        RunFrames();
    }
}

/// This client's own soldier touches a bonus while he asks the relay to hand his role to the other player. Each way
/// takes 0.3 s, and the other player may leave just before the request arrives.
class BonusTouchedMidHandOver : public Bonuses {
protected:
    // The drop is made before the delay is set, so it is settled by then. A leaving heir sets off
    // 0.1 s ahead of the request and reaches the relay first, yet the news of it has not come
    // back, so this client can still ask for the hand-over. The touch falls between request and
    // answer, and 1.5 s is enough for either answer to arrive.
    void TouchWhileHandingOver(bool isHeirLeaving)
    {
        DropOnly(0, 1, 0);
        KillRival();
        me->SetArmor(100);
        me->SetIsAvailable(true);
        relay.SetConditions({.delaySeconds = 0.6});
        if (isHeirLeaving)
            other->LeaveRoom();
        RunSeconds(0.1f);
        ASSERT_TRUE(Realtime::HandMasterTo(other->LocalPlayer()->Actor()));
        items.at(0)->Activate(me);
        RunFrames();
        EXPECT_TRUE(grants.empty()) << "not while the role is on its way";
        RunSeconds(1.5f);
    }
};

TEST_F(BonusTouchedMidHandOver, TheHeirAloneGrantsIt)
{
    TouchWhileHandingOver(false);
    EXPECT_FALSE(Realtime::IsMaster());
    EXPECT_TRUE(grants.empty());
    EXPECT_FALSE(items.at(0)->IsTaken()) << "it is left to the heir";
}

/// The touches that reach a peer while he holds the role, which he would grant.
struct TouchesHeardAsMaster : Tracked {
    explicit TouchesHeardAsMaster(Peer& peer) : peer(peer) { peer->eventReceived += BIND(OnEvent); }
    void OnEvent(const RealtimeEvent& event)
    {
        // An event with any other content yields an empty pointer here and is passed over. The
        // role is checked at the moment of arrival, so a touch that reaches the peer too early or
        // too late is not counted.
        const auto envelope = event.value.Or(std::shared_ptr<Dispatcher::PhotonEventAdapter>());
        if (envelope && envelope->eventId == static_cast<int>(EventId::TryingTakeItem) && peer->IsMaster())
            ++count;
    }

    Peer& peer;
    int count = 0;
};

TEST_F(BonusTouchedMidHandOver, TheHeirsOwnTouchThatReachedTheRelayFirstComesBackToHimOnceHeHoldsTheRole)
{
    DropOnly(0, 1, 0);
    KillRival();
    const TouchesHeardAsMaster heir(other);
    relay.SetConditions({.delaySeconds = 0.6});
    // His own game heard it at once, before it held the role, and let it be.
    SendFromOther(EventId::TryingTakeItem, EventInfo_II(items.at(0)->Id(), rival->PlayerId()));
    // Gives the touch a lead over the request, so the relay still delivers it to this client as
    // the master. By the time it arrives the role is on its way, and this client passes it on
    // instead of granting it. The heir must then hear it exactly once.
    RunSeconds(0.1f);
    ASSERT_TRUE(Realtime::HandMasterTo(other->LocalPlayer()->Actor()));
    RunSeconds(1.5f);
    EXPECT_FALSE(Realtime::IsMaster());
    EXPECT_EQ(heir.count, 1);
    EXPECT_FALSE(items.at(0)->IsTaken()) << "it is left to the heir";
}

/// Here this client is the heir: the role goes to the other player and, slowly, comes back.
TEST_F(BonusTouchedMidHandOver, TheHeirsOwnTouchBeforeHeHearsHeHoldsTheRoleIsHisToGrant)
{
    DropOnly(0, 1, 0);
    KillRival();
    const Ref<BonusItem> silver = items.at(0);
    me->SetArmor(100);
    me->SetIsAvailable(true);
    // The first hand-over runs without the delay and is finished before the watcher is set up.
    // Only the way back is slow.
    ASSERT_TRUE(Realtime::HandMasterTo(other->LocalPlayer()->Actor()));
    RunSeconds(0.5f);
    ASSERT_TRUE(other->IsMaster());
    const TouchesHeardAsMaster oldMaster(other);
    relay.SetConditions({.delaySeconds = 0.6});
    ASSERT_TRUE(other->HandMasterTo(Realtime::LocalPlayer()->Actor()));
    // The relay has given this client the role, and the news is still on its way.
    RunSeconds(0.4f);
    ASSERT_FALSE(Realtime::IsMaster());
    silver->Activate(me);
    RunSeconds(1.5f);
    EXPECT_TRUE(Realtime::IsMaster());
    EXPECT_EQ(oldMaster.count, 0) << "it reaches him after the role has gone";
    EXPECT_EQ(grants, std::vector<std::string>{"Silver 100 to 1"});
    EXPECT_TRUE(silver.IsDestroyed()) << "gone from the map";
}

TEST_F(BonusTouchedMidHandOver, WhenTheRelayTurnsTheHeirDownTheMasterGrantsItOnce)
{
    TouchWhileHandingOver(true);
    EXPECT_TRUE(Realtime::IsMaster());
    // The touch was held back during the request and must be neither lost nor granted twice when
    // the role stays here.
    EXPECT_EQ(grants, std::vector<std::string>{"Silver 100 to 1"});
    EXPECT_TRUE(items.empty());
}

} // namespace
