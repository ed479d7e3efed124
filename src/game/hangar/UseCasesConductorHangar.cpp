/*
 * Turns messages from the hangar's windows into calls on the objects that do the work. Construct
 * only stores the references; Initialize then subscribes the handlers to the hangar broker, so it
 * has to come second. The handlers pick a branch from what the message carries and pass the work
 * on to a page, shop, video or achievements object. Sounds go out the other way, through the
 * global broker. A button or placement without a branch is ignored.
 */
#include "game/hangar/UseCasesConductorHangar.h"

#include "engine/base/Format.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/upgrades/HangarModuleWindow.h"
#include "game/hangar/ActionBoxManager.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/rewards/achievements/Achievments.h"
#include "game/rewards/results/AfterBattleStatistic.h"
#include "game/server/pages/IWebPageManager.h"
#include "game/services/ads/AdsTypes.h"
#include "game/services/ads/RewardedVideoController.h"
#include "game/ui/pages/GUIPager.h"

namespace {

using Sound = PlaySoundMessage::ButtonSounds;

// The text goes in as an argument, not as part of the format string, so braces in it are printed
// as they stand.
void LogError(std::string_view text)
{
    Logger::Error(fmt::format("[UseCasesConductorHangar] {}", text));
}

} // namespace

void UseCasesConductorHangar::Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar,
                                        Ref<ActionBoxManager> boxes, Ref<IWebPageManager> pages,
                                        Ref<RewardedVideoController> videos, Ref<Achievments> achievements)
{
    achievments = achievements;
    rewardedVideoController = videos;
    globalBroker = global;
    hangarBroker = hangar;
    actionBoxManager = boxes;
    webPageManager = pages;
}

// The subscriptions go into the bag, which is what lets Dispose end them together. Nothing here
// checks for earlier ones, so a second call without Dispose in between would add each handler
// again.
void UseCasesConductorHangar::Initialize()
{
    subscriptions.Add(hangarBroker->Receive<RightPanelButtonsMessage>().Subscribe(BIND(OnRightPanelButton)));
    subscriptions.Add(hangarBroker->Receive<AfterBattleStatisticPageMessage>().Subscribe(BIND(OnAfterBattleButton)));
    subscriptions.Add(
        hangarBroker->Receive<FromRewardedVideoControllerMessage>().Subscribe(BIND(OnRewardedVideoReport)));
    subscriptions.Add(hangarBroker->Receive<FromHangarDeliverBoxMessage>().Subscribe(BIND(OnDeliverBoxButton)));
    subscriptions.Add(hangarBroker->Receive<FromStatisticsPageMessages>().Subscribe(BIND(OnStatisticsButton)));
    subscriptions.Add(hangarBroker->Receive<TestMessage>().Subscribe(BIND(OnTestMessage)));
}

/// The windows behind the panel's other buttons listen for themselves.
void UseCasesConductorHangar::OnRightPanelButton(const RightPanelButtonsMessage& message)
{
    using enum RightPanelButtonsMessage::ButtonType;
    if (message.button == btnBuyVip)
        EnterVipShop();
    else if (message.button == btnBaseKit)
        HangarController::Instance()->GoToBank(Bank::Tab::Kits);
}

void UseCasesConductorHangar::OnAfterBattleButton(const AfterBattleStatisticPageMessage& message)
{
    using enum AfterBattleStatisticPageMessage::ButtonType;
    if (message.button == btnOkMain) {
        Play(Sound::Common);
        MenuController::ShowUserInfo();
        // With playMoneySound set, two sounds are published: the click first, then the one for
        // buying.
        if (message.playMoneySound)
            Play(Sound::Buying);
        GUIPager::SetActivePage(GUIPager::MAIN_MENU);
    } else if (message.button == btnBuyVip) {
        EnterVipShop();
    } else if (message.button == btnGetDoubleReward) {
        rewardedVideoController->BtnAfterBattleScreenOnOnClick();
    } else if (message.button == btnShare) {
        LogError("case AfterBattleStatisticPageMessage.ButtonType.btnShare");
    }
}

void UseCasesConductorHangar::OnRewardedVideoReport(const FromRewardedVideoControllerMessage& message)
{
    if (message.gamePlacementID == GamePlacementID::ModuleDelivery) {
        // Button and text are opposites: with hasContent true the free delivery button is active
        // and the info text is not. The window may not exist, hence the check, while the box
        // manager is held since Construct.
        actionBoxManager->SetActiveBtnDeliverFree(message.hasContent);
        if (const Ref<HangarModuleWindow> window = HangarModuleWindow::Instance())
            window->SetActiveModuleInfoText(!message.hasContent);
    } else if (message.gamePlacementID == GamePlacementID::AfterBattle) {
        // A report that comes while there is no results screen is dropped, not kept for later.
        if (const Ref<AfterBattleStatistic> results = AfterBattleStatistic::Instance())
            results->ShowHideRewardButton(message.hasContent);
    }
}

void UseCasesConductorHangar::OnDeliverBoxButton(const FromHangarDeliverBoxMessage& message)
{
    if (message.button == FromHangarDeliverBoxMessage::ButtonType::btnDeliverFree)
        rewardedVideoController->BtnDeliveryOnClick();
}

void UseCasesConductorHangar::OnStatisticsButton(const FromStatisticsPageMessages& message)
{
    using enum FromStatisticsPageMessages::ButtonType;
    // Both buttons need the achievements object, so one null check covers them before the choice
    // between leaderboard and achievements.
    if (message.button == btnAchievements || message.button == btnRating) {
        // Gone where the platform has no game services; the page hides both buttons then.
        if (!achievments)
            return;
        return message.button == btnRating ? achievments->ShowMyLeaderboard() : achievments->ShowMyAchievments();
    }
    if (message.button != btnClans)
        return;

    Play(Sound::Common);
    GUIPager::Back();
    webPageManager->OpenClansWebPage();
}

void UseCasesConductorHangar::OnTestMessage(const TestMessage& message)
{
    // get_if gives a pointer for the body that the variant holds and null for the others, so at
    // most one branch runs. A TestMessageBody00 with testInt 7 logs "Test Message 00 TestInt:7"
    // behind the class prefix.
    if (const auto* number = std::get_if<TestMessageBody00>(&message.testMessageBody))
        LogError(Format("Test Message 00 TestInt:{0}", number->testInt));
    else if (const auto* flag = std::get_if<TestMessageBody01>(&message.testMessageBody))
        LogError(Format("Test Message 01 TestBool:{0}", flag->testBool));
    else if (const auto* real = std::get_if<TestMessageBody02>(&message.testMessageBody))
        LogError(Format("Test Message 02 TestDouble:{0}", real->testDouble));
}

// Shared by the right panel and the after-battle page, so both give the click sound before the
// shop opens.
void UseCasesConductorHangar::EnterVipShop()
{
    Play(Sound::Common);
    HangarController::Instance()->NavigateToVipShop(false);
}

void UseCasesConductorHangar::Play(Sound sound)
{
    globalBroker->Publish(PlaySoundMessage{sound});
}
