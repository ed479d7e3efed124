/*
 * Lets the player start a spin and blocks further taps until the wheel is ready again. The button
 * starts switched off, the model's state changes switch it, and a tap switches it off before the
 * spin is requested.
 */
#include "game/rewards/wheel/SpinButton.h"

#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/wheel/WheelModelWait.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"

REGISTER_COMPONENT(SpinButton);

void SpinButton::Describe(Fields& field)
{
    field.Required("button", button);
}

void SpinButton::OnWake()
{
    button->Item()->clicked += {this, [this] { OnClick(); }};
}

void SpinButton::OnStart()
{
    button->SetActivated(false);
    WheelModelWait::Start(*this, "SpinButton", [this](WheelOfFortuneData& model) {
        model.SubscribeToChangeWheelState(BIND(OnChangeWheelState));
    });
}

void SpinButton::OnClick()
{
    const auto& model = WheelOfFortuneData::Instance();
    // The button is switched off at the first tap, so a second tap of the same frame finds it so.
    if (!model || !button->Activated())
        return;
    // Comes before StartSpin, so a state change raised inside that call has the last word on the
    // button.
    button->SetActivated(false);
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    model->StartSpin();
}

void SpinButton::OnChangeWheelState(WheelState state)
{
    button->SetActivated(state == WheelState::ReadyToSpin);
}
