/*
 * Connects a hangar conductor to two brokers and a rewarded video controller, publishes the
 * messages of two video buttons on the hangar broker and listens on the global one for button
 * sounds. The subscription is in place before the conductor starts, so a sound sent during the
 * handling would be noted.
 */
#include "game/hangar/UseCasesConductorHangar.h"

#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/services/ads/AdsServiceFactory.h"
#include "game/services/ads/RewardedVideoController.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/startup/options/GameDataContainer.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

TEST(UseCasesConductorHangar, TheVideoButtonsOfTheResultsAndTheDeliveryBoxAreSilent)
{
    const ResetAtEnd reset;
    MessageBrokerGlobal global;
    MessageBrokerHangar hangar;
    Contexts::Project().Bind<IMessageBrokerGlobal>().FromInstance(Ref(&global));
    Contexts::Project().Bind<IMessageBrokerHangar>().FromInstance(Ref(&hangar));
    Contexts::Project().Bind<GameDataContainer>();
    // The factory yields no ads service, so the test runs without an ad provider.
    Contexts::Project().BindFactory<AdsServiceFactory>([](Container&, TypeAdsService) { return nullptr; });
    Contexts::Project().Bind<ThirdPartyAdsManager>();
    const Ref<RewardedVideoController> videos = SceneObject::Create("Videos")->Add<RewardedVideoController>();
    std::vector<PlaySoundMessage::ButtonSounds> sounds;
    global.Receive<PlaySoundMessage>().Subscribe(
        {videos.Get(), [&](const PlaySoundMessage& message) { sounds.push_back(message.sound); }});

    // The conductor is given pointers to the local brokers, so they are declared before it and
    // outlive it.
    UseCasesConductorHangar conductor;
    conductor.Construct(Ref(&global), Ref(&hangar), nullptr, nullptr, videos, nullptr);
    conductor.Initialize();
    hangar.Publish(AfterBattleStatisticPageMessage{AfterBattleStatisticPageMessage::ButtonType::btnGetDoubleReward});
    // Without this check an empty list of sounds could also mean that the message was ignored.
    EXPECT_EQ(videos->CurrentState(), RewardedVideoController::State::AfterBattle) << "the video was asked for";
    hangar.Publish(FromHangarDeliverBoxMessage{FromHangarDeliverBoxMessage::ButtonType::btnDeliverFree});
    EXPECT_TRUE(sounds.empty());
    conductor.Dispose();
}

} // namespace
