/*
 * Drives the button that opens the wheel's page, along with its ready mark and countdown.
 * Everything stays hidden until the model is there and a state change arrives; after that
 * OnWheelStateChanged alone decides what is visible, while the timer ticks only rewrite the text.
 * A tap comes in as a hangar message, not from the button object itself.
 */
#include "game/rewards/wheel/OpenWheelOfFortunePageButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/rewards/wheel/WheelModelWait.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"
#include "game/ui/layout/UniAligner.h"
#include "game/ui/pages/GUIPager.h"

#include <exception>

REGISTER_COMPONENT(OpenWheelOfFortunePageButton);

void OpenWheelOfFortunePageButton::Construct(Ref<IMessageBrokerGlobal> globalBroker,
                                             Ref<IMessageBrokerHangar> hangarBroker)
{
    global = globalBroker;
    hangar = hangarBroker;
}

void OpenWheelOfFortunePageButton::Describe(Fields& field)
{
    field.Required("button", button);
    field.Required("timer", timer);
    field("aligner", aligner);
    field.Required("indicator", indicator);
}

void OpenWheelOfFortunePageButton::OnStart()
{
    button->SetActive(false);
    timer->Object().SetActive(false);
    indicator->SetActive(false);
    WheelModelWait::Start(*this, "OpenWheelOfFortunePageButton",
                          [this](WheelOfFortuneData& model) { StartWithModel(model); });
}

void OpenWheelOfFortunePageButton::StartWithModel(WheelOfFortuneData& model)
{
    model.SubscribeToTimerTick(BIND(UpdateTimer));
    model.SubscribeToChangeWheelState(BIND(OnWheelStateChanged));
    // Subscribed only once the model exists, so a tap before that does not open the page.
    hangar->Receive<RightPanelButtonsMessage>().Subscribe(BIND(OnRightPanelButton));
}

void OpenWheelOfFortunePageButton::OnRightPanelButton(const RightPanelButtonsMessage& message)
{
    // The message is shared by the buttons of the panel, so the others are filtered out here.
    if (message.button == RightPanelButtonsMessage::ButtonType::btnWheelOfFortune)
        OpenPage();
}

void OpenWheelOfFortunePageButton::OpenPage()
{
    global->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    GUIPager::SetActivePage(PAGE_NAME, true, false, -1);
}

void OpenWheelOfFortunePageButton::UpdateTimer(float seconds)
{
    // The cast drops the fraction: 59.9 seconds are shown as 59.
    timer->SetText(Clock::GetTimerString(static_cast<std::int64_t>(seconds), false, false));
}

void OpenWheelOfFortunePageButton::OnWheelStateChanged(WheelState state)
{
    const auto& model = WheelOfFortuneData::Instance();
    if (!model) {
        Logger::Warning("[OpenWheelOfFortunePageButton] WheelOfFortuneData.Instance is null in OnWheelStateChanged");
        return;
    }
    try {
        button->SetActive(state != WheelState::Unavailable);
        indicator->SetActive(state == WheelState::ReadyToSpin);
        // A wait of nothing ends at the next tick with the ready mark; until then no countdown reads zero.
        const float wait = model->CorrectedTimeToNextAttempt();
        // The countdown needs an attempt to wait for: with 2 attempts left and 30 seconds to go it
        // shows, with 0 left the button stays visible without a timer.
        const bool isCounting = state == WheelState::WaitingNextAttempt && model->GetLeftAttempts() > 0 && wait > 0;
        // The text is set before the label is shown, so it does not appear with an old time.
        if (isCounting)
            UpdateTimer(wait);
        timer->Object().SetActive(isCounting);
        // Runs after the visibility changes, since it has to lay out what is now shown; the
        // aligner is optional.
        if (aligner)
            aligner->Align();
    } catch (const std::exception& error) {
        Logger::Error(std::string("[OpenWheelOfFortunePageButton] Error in OnWheelStateChanged: ") + error.what());
    }
}
