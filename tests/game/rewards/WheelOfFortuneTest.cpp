#include "engine/content/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/inject/Contexts.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tasks/CoroutineHelper.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/options/rewards/WheelOfFortuneGroup.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

namespace {

/// The hangar's wheel with a new player of the local server, whose profile the hangar announces after each answer.
struct Wheel {
    Wheel()
    {
        services.Bind<GameDataContainer>();
        services.Start();
        services.Resolve<GameDataContainer>()->WheelOfFortune->RoulettAttemptsCount = 3;
        SceneObject::Create("Helper")->Add<CoroutineHelper>();
        Resources::Spawn("Common/GameData");
        GameData::SetServerDataReceived(true);
        ProfileInfo::Instance()->LoadProfile(game.Ask("/player/save", {{"lastTimestamp", 0}}).Data()["profile"]);
        WheelOfFortuneData::Init(services, CancelToken::OnDestructionOf(*owner));
        model = WheelOfFortuneData::Instance();
        model->SubscribeToChangeWheelState(
            Delegate<WheelState>::Unowned([this](WheelState state) { states.push_back(state); }));
        Announce();
    }

    void Announce() { services.Resolve<IMessageBrokerGlobal>()->Publish(ProfileInfoLoadedFromServerMessage{}); }
    int Rolls() const { return game.log.Count("POST /gamble/wheel/roll"); }
    int RewardRequests() const { return game.log.Count("POST /gamble/wheel/reward"); }

    ConnectedGame game{R"({"server": {"newProfile": {"Gold": 0, "Silver": 0}}})"};
    Container services{&Contexts::Project()};
    Ref<SceneObject> owner = SceneObject::Create("Hangar");
    std::shared_ptr<WheelOfFortuneData> model;
    std::vector<WheelState> states;
};

} // namespace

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
    EXPECT_EQ(ProfileInfo::Instance()->roulettParams.GetOr("attempts"), 2);

    wheel.game.Inject("/gamble/wheel/reward times 2 status 500");
    model.FinishSpin();
    EXPECT_EQ(model.State(), WheelState::WaitingRewardFromServer);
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
    const int credited = profile.Gold() + profile.Silver();
    EXPECT_GT(credited, 0) << "the new player had nothing";
    EXPECT_FALSE(wheel.game.Ask("/gamble/wheel/reward").HaveErrors()) << "a repeat succeeds";
    EXPECT_EQ(profile.Gold() + profile.Silver(), credited) << "and credits nothing";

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
    wheel.game.log.entries.clear();
    model.StartSpin();
    ASSERT_TRUE(RunUntil([&] { return model.State() == WheelState::WaitingNextAttempt; }, 5));
    EXPECT_TRUE(wheel.game.log.Has("Internal Error (Wheel of Fortune)"));
    EXPECT_TRUE(model.IsRewardReceived());
}

TEST(WheelOfFortune, ARewardRecoveredFromAnEarlierVisitDoesNotStandForTheNextSpin)
{
    Preferences::SetInt("RewardReceived", 0);
    Wheel wheel;
    WheelOfFortuneData& model = *wheel.model;
    model.StartCheckRewardStatus();
    ASSERT_TRUE(RunUntil([&] { return model.IsRewardReceived(); }, 5));
    model.Tick();
    model.Tick();
    model.StartSpin();
    ASSERT_TRUE(RunUntil([&] { return !model.IsRewardReceived(); }, 5));
    wheel.Announce();
    model.Tick();
    ASSERT_EQ(model.State(), WheelState::StoppingInSector);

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

    wheel.model.reset();
    wheel.owner->Destroy();
    RunSeconds(5);
    EXPECT_EQ(WheelOfFortuneData::Instance(), nullptr);
    EXPECT_EQ(wheel.RewardRequests(), 1) << "the routine on the global host has ended";
}
