/*
 * Keeps the wheel page's widgets in step with the wheel's model and has that model ask again for
 * an unconfirmed prize when the page opens. Nothing is subscribed until WheelModelWait hands over
 * the model; from then on the model's timer and state changes and the broker's page changes drive
 * the updates. The two refresh methods look the model up on each call, and only log a warning when
 * it or their widget is null.
 */
#include "game/rewards/wheel/WheelOfFortunePage.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/rewards/wheel/WheelModelWait.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"
#include "game/ui/localisation/Localizer.h"

#include <exception>

REGISTER_COMPONENT(WheelOfFortunePage);

void WheelOfFortunePage::Describe(Fields& field)
{
    field.Required("lockedText", lockedText);
    field.Required("attemptsInfo", attemptsInfo);
    field("rewardedVideoIcon", rewardedVideoIcon);
}

// The locked text is hidden before the wait for the model begins, so no wait for a spin shows
// until UpdateTimer reports one.
void WheelOfFortunePage::OnStart()
{
    lockedText->Object().SetActive(false);
    WheelModelWait::Start(*this, "WheelOfFortunePage", [this](WheelOfFortuneData& model) { StartWithModel(model); });
}

void WheelOfFortunePage::StartWithModel(WheelOfFortuneData& model)
{
    model.SubscribeToTimerTick(BIND(UpdateTimer));
    model.SubscribeToChangeWheelState(BIND(OnWheelStateChanged));
    // The first refresh is made by hand, because a state change refreshes the widgets only when it
    // is WaitingNextAttempt.
    UpdateAttemptsInfo();
    UpdateRewardedVideoIcon();
    broker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
}

void WheelOfFortunePage::UpdateAttemptsInfo()
{
    const auto& model = WheelOfFortuneData::Instance();
    if (!model || !attemptsInfo) {
        Logger::Warning(
            "[WheelOfFortunePage] WheelOfFortuneData.Instance or attemptsInfo is null in UpdateAttemptsInfo");
        return;
    }
    try {
        attemptsInfo->SetText(Format("{0}/{1}", model->GetLeftAttempts(), model->GetTotalAttempts()));
    } catch (const std::exception& error) {
        Logger::Error(std::string("[WheelOfFortunePage] Error in UpdateAttemptsInfo: ") + error.what());
    }
}

void WheelOfFortunePage::UpdateRewardedVideoIcon()
{
    const auto& model = WheelOfFortuneData::Instance();
    if (!model || !rewardedVideoIcon) {
        Logger::Warning(
            "[WheelOfFortunePage] WheelOfFortuneData.Instance or rewardedVideoIcon is null in UpdateRewardedVideoIcon");
        return;
    }
    try {
        rewardedVideoIcon->SetActive(model->HasRewardedVideo());
    } catch (const std::exception& error) {
        Logger::Error(std::string("[WheelOfFortunePage] Error in UpdateRewardedVideoIcon: ") + error.what());
    }
}

// Zero or less hides the text. With 0.5 seconds left it still shows, and the cast passes 0 whole
// seconds to the clock's text.
void WheelOfFortunePage::UpdateTimer(float seconds)
{
    const bool waits = seconds > 0;
    lockedText->Object().SetActive(waits);
    if (waits)
        lockedText->SetText(Localizer::GetText(
            LOCKED_TEXT_KEY, Clock::GetTimerString(static_cast<std::int64_t>(seconds), false, false)));
}

void WheelOfFortunePage::OnWheelStateChanged(WheelState state)
{
    if (state != WheelState::WaitingNextAttempt)
        return;
    UpdateAttemptsInfo();
    UpdateRewardedVideoIcon();
}

void WheelOfFortunePage::OnPageChanged(const PageChangedMessage& message)
{
    const auto& model = WheelOfFortuneData::Instance();
    if (!model)
        return;
    // Leaving is tested first and ends the handling, so a message that names this page as the
    // previous one never starts a request.
    if (message.previousPageName == PAGE_NAME) {
        model->StopCheckRewardStatus();
        return;
    }
    if (message.activePageName != PAGE_NAME)
        return;
    UpdateAttemptsInfo();
    UpdateRewardedVideoIcon();
    // A request goes out only for a reward not yet received, and not while the wheel spins or
    // slows down, when the roll is still being played out.
    const WheelState state = model->State();
    if (!model->IsRewardReceived() && state != WheelState::Spin && state != WheelState::StoppingInSector)
        model->RewardRequest();
}
