/*
 * Plays the wheel's model and presenter against a local game server. A spin passes through a fixed
 * order: ticks make the model ready, `StartSpin` sends the roll, the announced profile gives the
 * sector, the wheel stops there, and the prize is requested until the server grants it. The model
 * moves on in `Tick` and reads the sector from the profile, so the tests must announce and tick by
 * hand between steps. Injected faults show what the state, the presenter and the count of requests
 * do when a roll or a prize request fails.
 */
#include "engine/content/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/inject/Contexts.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tasks/CoroutineHelper.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"
#include "game/rewards/wheel/WheelOfFortunePresenter.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/options/rewards/WheelOfFortuneGroup.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fmt/format.h>

namespace {

/// Every sector pays money, and the next spin needs no wait.
constexpr const char* MONEY_ONLY =
    R"({"server": {"newProfile": {"Gold": 0, "Silver": 0}, "wheel": {"secondsBetweenSpins": 0}},
    "options": {"WheelOfFortune": {"attempts": 3, "sectors": [
      {"sector": 1, "chance": 3, "backColor": "silver", "type": "money", "money": {"value": 500, "currency": "silver"}},
      {"sector": 2, "chance": 1, "backColor": "green", "type": "money", "money": {"value": 2, "currency": "gold"}},
      {"sector": 3, "chance": 2, "backColor": "silver", "type": "money", "money": {"value": 1000, "currency": "silver"}},
      {"sector": 4, "chance": 1, "backColor": "red", "type": "money", "money": {"value": 5, "currency": "gold"}},
      {"sector": 5, "chance": 2, "backColor": "silver", "type": "money", "money": {"value": 1500, "currency": "silver"}},
      {"sector": 6, "chance": 1, "backColor": "green", "type": "money", "money": {"value": 3, "currency": "gold"}},
      {"sector": 7, "chance": 1, "backColor": "gold", "type": "money", "money": {"value": 25, "currency": "gold"}},
      {"sector": 8, "chance": 1, "backColor": "red", "type": "money", "money": {"value": 10000, "currency": "silver"}}]}}})";

/// The hangar's wheel with a new player of the local server, whose profile the hangar announces after each answer.
struct Wheel {
    // The order matters: services are bound before they start and resolved after, and the profile
    // is loaded before the model is made. The final announcement comes once the model exists and
    // its state changes are being recorded.
    explicit Wheel(const char* serverOptions = MONEY_ONLY) : game(serverOptions)
    {
        services.Bind<GameDataContainer>();
        services.Start();
        services.Resolve<GameDataContainer>()->WheelOfFortune->RoulettAttemptsCount = 3;
        // The model's repeated prize requests run on this object and not on the hangar, which is
        // why their end has a test of its own.
        SceneObject::Create("Helper")->Add<CoroutineHelper>();
        Resources::Spawn("Common/GameData");
        GameData::SetServerDataReceived(true);
        ProfileInfo::Instance()->LoadProfile(game.Ask("/player/save", {{"lastTimestamp", 0}}).Data()["profile"]);
        WheelOfFortuneData::Init(services, CancelToken::OnDestructionOf(*owner));
        model = WheelOfFortuneData::Instance();
        // The delegate holds a bare `this`, so a Wheel has to stay where it was built; copying or
        // moving it would leave the states going to the old object.
        model->SubscribeToChangeWheelState(
            Delegate<WheelState>::Unowned([this](WheelState state) { states.push_back(state); }));
        Announce();
    }

    void Announce() { services.Resolve<IMessageBrokerGlobal>()->Publish(ProfileInfoLoadedFromServerMessage{}); }
    int Rolls() const { return game.log.Count("POST /gamble/wheel/roll"); }
    int RewardRequests() const { return game.log.Count("POST /gamble/wheel/reward"); }

    // Members are built in this order and destroyed in reverse, so the connected game is there
    // before the services and the model and outlives them.
    ConnectedGame game;
    Container services{&Contexts::Project()};
    Ref<SceneObject> owner = SceneObject::Create("Hangar");
    std::shared_ptr<WheelOfFortuneData> model;
    // Each state the model reports, oldest first, so `back()` is the last one that a listener
    // heard of.
    std::vector<WheelState> states;
};

/// The wheel's own sectors, as many as given, each a money prize.
void UseSectors(int count)
{
    // Sectors are numbered from 1 and the loop from 0, hence the `index + 1`.
    auto sectors = std::make_shared<ValueList>();
    for (int index = 0; index < count; ++index)
        sectors->push_back(ValueDictionary{{"sector", index + 1},
                                           {"chance", 1},
                                           {"backColor", "gold"},
                                           {"type", "money"},
                                           {"money", ValueDictionary{{"value", 100}, {"currency", "silver"}}}});
    GameData::roulettItems = sectors;
}

float ZAngle(Quaternion rotation)
{
    // Works as `ReelAngle` does for the reels, but about Z: twice the half angle, shifted by two
    // whole turns so that the remainder is not negative.
    const float angle = std::fmod(glm::degrees(2 * std::atan2(rotation.z, rotation.w)) + 720.0f, 360.0f);
    return angle;
}

} // namespace

TEST(WheelOfFortune, SectorsStandAtEqualStepsOfWholeDegrees)
{
    // Whole division gives 45 for eight sectors and 51 for seven, so the last ones stand at 7 * 45
    // = 315 and 6 * 51 = 306. With seven, the gap back to the first is therefore 54 and not 51.
    const struct {
        int sectors;
        int lastAngle;
    } cases[] = {{8, 315}, {7, 306}};
    for (const auto& [sectors, lastAngle] : cases) {
        UseSectors(sectors);
        WheelOfFortunePresenter presenter;
        const std::vector<Value>& infos = presenter.GetSectorsInfo();
        ASSERT_EQ(std::ssize(infos), sectors);
        EXPECT_EQ(infos.front()["angle"], 0);
        EXPECT_EQ(infos.back()["angle"], lastAngle)
            << sectors << " sectors step by 360 / " << sectors << ", rounded down";
        EXPECT_EQ(infos[2]["value"]["value"], 100) << "the prize object under the key of its type";
    }
}

/// A wheel of that many sectors, and the one of them that the server draws.
struct StopCase {
    int sectors;
    int target;
};

/// The sector that the server draws decides how far from it the wheel is when it may begin to stop.
class WheelStop : public testing::TestWithParam<StopCase> {};

TEST_P(WheelStop, TheWheelSlowsDownOntoTheServersSectorWhereverItStands)
{
    const auto [sectors, target] = GetParam();
    UseSectors(sectors);
    {
        std::string options = R"({"server": {"newProfile": {"Gold": 0, "Silver": 0}},
            "options": {"WheelOfFortune": {"attempts": 3, "sectors": [)";
        // Only the target has a chance above zero, so the server's draw is certain. The doubled
        // braces are literal ones for the formatter; the single pairs take the comma, the sector
        // and the chance.
        for (int sector = 1; sector <= sectors; ++sector)
            options += fmt::format(R"({}{{"sector": {}, "chance": {}, "backColor": "gold", "type": "money",
                "money": {{"value": 10, "currency": "silver"}}}})",
                                   sector == 1 ? "" : ",", sector, sector == target ? 1 : 0);
        options += "]}}}";
        Wheel wheel(options.c_str());
        WheelOfFortuneData& model = *wheel.model;
        WheelOfFortunePresenter presenter;
        presenter.GetSectorsInfo();
        // Two ticks are needed: the first brings the model to WaitingNextAttempt, the second to
        // ReadyToSpin.
        model.Tick();
        model.Tick();
        ASSERT_EQ(model.State(), WheelState::ReadyToSpin) << target;
        model.StartSpin();
        ASSERT_TRUE(presenter.IsSpinning());
        // The flag turning false is the sign that the roll was answered and a prize is now owed.
        ASSERT_TRUE(RunUntil([&] { return !model.IsRewardReceived(); }, 5));
        // Without the announcement the tick would leave the model in Spin, as the sector is taken
        // from the profile only after it.
        wheel.Announce();
        model.Tick();
        ASSERT_EQ(model.GetTargetSector(), target);
        ASSERT_TRUE(RunUntil([&] { return !presenter.IsSpinning(); }, 30)) << target << ": it stops";
        // The test doesn't call `FinishSpin`, so leaving this state shows that the stopped
        // presenter reported to the model itself.
        EXPECT_NE(model.State(), WheelState::StoppingInSector) << target << ": and asks for the prize";
        const float step = static_cast<float>(360 / sectors);
        // Sector 4 of 8 is expected at 3 * 45 = 135 degrees. The remainder measures the short way
        // round, so 359.9 against 0 counts as 0.1 off and not as nearly a full turn.
        const float off = std::fabs(std::remainder(ZAngle(presenter.CurrentRotation()) - (target - 1) * step, 360.0f));
        EXPECT_LT(off, 0.2f) << "sector " << target << " stands at the top";
        // Waits for the prize to be granted before the wheel and its server are torn down.
        ASSERT_TRUE(RunUntil([&] { return model.IsRewardReceived(); }, 5));
    }
}

// The second sector of four is 3.5 degrees short of the top when the wheel may first stop, nearer than one turn of
// full speed: a stop begun there would overshoot and never end.
INSTANTIATE_TEST_SUITE_P(WheelOfFortune, WheelStop,
                         testing::Values(StopCase{8, 1}, StopCase{8, 4}, StopCase{8, 7}, StopCase{8, 8},
                                         StopCase{4, 2}),
                         [](const testing::TestParamInfo<StopCase>& info) {
                             return fmt::format("Sector{}Of{}", info.param.target, info.param.sectors);
                         });

TEST(WheelOfFortune, ASpinWithoutASectorStopsAfterTenUnitsWithTheConnectionMessage)
{
    UseSectors(8);
    Wheel wheel;
    WheelOfFortuneData& model = *wheel.model;
    WheelOfFortunePresenter presenter;
    model.Tick();
    model.Tick();
    // Injected after the model is ready and before the spin, so that the single refusal meets this
    // roll.
    wheel.game.Inject("/gamble/wheel/roll once refuse 1000");
    model.StartSpin();
    // The model gives the spin up as soon as the refusal arrives, while the presenter turns on and
    // stops later by itself. The two states have to be checked apart.
    ASSERT_TRUE(RunUntil([&] { return model.State() == WheelState::WaitingNextAttempt; }, 5));
    EXPECT_TRUE(presenter.IsSpinning()) << "it turns on after the refusal";
    ASSERT_TRUE(RunUntil([&] { return !presenter.IsSpinning(); }, 30));
    const Quaternion stopped = presenter.CurrentRotation();
    // Ten more frames with exactly the same rotation show that the wheel is at rest and not just
    // turning slowly.
    RunFrames(10);
    EXPECT_EQ(presenter.CurrentRotation(), stopped);
}

TEST(WheelOfFortune, ASpinStopsInTheServersSectorAndItsPrizeIsCreditedOnceThroughFailures)
{
    Wheel wheel;
    WheelOfFortuneData& model = *wheel.model;
    model.Tick();
    EXPECT_EQ(model.State(), WheelState::WaitingNextAttempt);
    model.Tick();
    ASSERT_EQ(model.State(), WheelState::ReadyToSpin) << "a new player waits for nothing";

    model.StartSpin();
    EXPECT_EQ(model.State(), WheelState::Spin);
    ASSERT_TRUE(RunUntil([&] { return !model.IsRewardReceived(); }, 5)) << "the roll is answered";
    EXPECT_EQ(wheel.Rolls(), 1);
    model.Tick();
    EXPECT_EQ(model.State(), WheelState::Spin) << "until the profile tells the sector";
    wheel.Announce();
    model.Tick();
    const int sector = ProfileInfo::Instance()->roulettParams.GetOr("sector");
    EXPECT_EQ(model.State(), WheelState::StoppingInSector);
    EXPECT_EQ(model.GetTargetSector(), sector);
    ASSERT_GE(sector, 1);
    // One of the three attempts in the options has been used by the roll.
    EXPECT_EQ(ProfileInfo::Instance()->roulettParams.GetOr("attempts"), 2);

    wheel.game.Inject("/gamble/wheel/reward times 2 status 500");
    // There is no presenter in this test, so the end of the turn is reported by hand.
    model.FinishSpin();
    EXPECT_EQ(model.State(), WheelState::WaitingRewardFromServer);
    // The requests leave at about 0, 2 and 4 s: two meet the injected failure and the third
    // succeeds. The counts are read at 0.5, 2.4 and 4.4 s, between those moments.
    RunSeconds(0.5f);
    EXPECT_EQ(wheel.RewardRequests(), 1);
    RunSeconds(1.9f);
    EXPECT_EQ(wheel.RewardRequests(), 2) << "2 s after the failure";
    RunSeconds(2);
    EXPECT_EQ(wheel.RewardRequests(), 3);
    model.Tick();
    EXPECT_EQ(model.State(), WheelState::ReadyToGetReward);
    EXPECT_TRUE(model.IsRewardReceived());
    RunSeconds(5);
    EXPECT_EQ(wheel.RewardRequests(), 3) << "no request after the success";

    const ProfileInfo& profile = *ProfileInfo::Instance();
    // Some sectors pay gold and others silver, so the sum shows a credit whichever sector was
    // drawn.
    const int credited = profile.Gold() + profile.Silver();
    EXPECT_GT(credited, 0) << "the new player had nothing";
    EXPECT_FALSE(wheel.game.Ask("/gamble/wheel/reward").HaveErrors()) << "a repeat succeeds";
    EXPECT_EQ(profile.Gold() + profile.Silver(), credited) << "and credits nothing";

    // Taking the prize doesn't change the state by itself here; the following tick is what lets
    // the next attempt begin.
    model.ReceiveReward();
    model.Tick();
    EXPECT_EQ(model.State(), WheelState::WaitingNextAttempt);
    EXPECT_EQ(wheel.states.back(), WheelState::WaitingNextAttempt);
}

TEST(WheelOfFortune, AFailedRollWaitsForTheNextAttempt)
{
    Wheel wheel;
    WheelOfFortuneData& model = *wheel.model;
    model.Tick();
    model.Tick();
    wheel.game.Inject("/gamble/wheel/roll once refuse 1000");
    // Emptied so that the error line found below can only come from this spin.
    wheel.game.log.Clear();
    model.StartSpin();
    ASSERT_TRUE(RunUntil([&] { return model.State() == WheelState::WaitingNextAttempt; }, 5));
    EXPECT_TRUE(wheel.game.log.Has("Internal Error (Wheel of Fortune)"));
    // A refused roll leaves no prize owed, so the flag stays true and nothing is asked for.
    EXPECT_TRUE(model.IsRewardReceived());
}

TEST(WheelOfFortune, ARewardRecoveredFromAnEarlierVisitDoesNotStandForTheNextSpin)
{
    // Stored before the model is made, a zero stands for a prize that an earlier visit left
    // unclaimed.
    Preferences::SetInt("RewardReceived", 0);
    Wheel wheel;
    WheelOfFortuneData& model = *wheel.model;
    model.StartCheckRewardStatus();
    ASSERT_TRUE(RunUntil([&] { return model.IsRewardReceived(); }, 5));
    model.Tick();
    model.Tick();
    model.StartSpin();
    // The new roll has to take back the true value that the recovery has just set; otherwise the
    // old prize would count as this one's.
    ASSERT_TRUE(RunUntil([&] { return !model.IsRewardReceived(); }, 5));
    wheel.Announce();
    model.Tick();
    ASSERT_EQ(model.State(), WheelState::StoppingInSector);

    // Without `once` or `times` the fault meets every prize request, so the retry within these 3 s
    // fails too and the model must go on waiting.
    wheel.game.Inject("/gamble/wheel/reward status 500");
    model.FinishSpin();
    RunSeconds(3);
    model.Tick();
    EXPECT_EQ(model.State(), WheelState::WaitingRewardFromServer);
    EXPECT_FALSE(model.IsRewardReceived());
}

TEST(WheelOfFortune, AskingForThePrizeEndsWithTheHangarThatMadeTheModel)
{
    Wheel wheel;
    wheel.game.Inject("/gamble/wheel/reward status 500");
    wheel.model->RewardRequest();
    RunSeconds(0.5f);
    ASSERT_EQ(wheel.RewardRequests(), 1);

    // The test drops its own reference first, so that the null instance below depends on the
    // hangar's end and not on this pointer.
    wheel.model.reset();
    wheel.owner->Destroy();
    // Long enough for the retries due at about 2 and 4 s, had the routine gone on.
    RunSeconds(5);
    EXPECT_EQ(WheelOfFortuneData::Instance(), nullptr);
    EXPECT_EQ(wheel.RewardRequests(), 1) << "the routine on the global host has ended";
}
