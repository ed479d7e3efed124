/*
 * Ties one button to one of the vehicle's consumables. Init picks the consumable and the first
 * state. A click or a key leads to ActivateThisButtonWithoutMouse, which uses it and starts the
 * reload, and OnUpdate then moves the bar and makes the button active again. Until Init has found
 * a consumable, data is null and the button stays disabled.
 */
#include "game/battle_ui/consumables/BattleConsumableButton.h"

#include "engine/content/Fields.h"
#include "engine/input/RawInput.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/battle_ui/controls/HintManager.h"
#include "game/core/events/Dispatcher.h"
#include "game/media/audio/interface/BattleSoundManager.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/indicators/ProgressBar.h"
#include "game/units/consumables/BattleConsumable.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(BattleConsumableButton);

void BattleConsumableButton::Describe(Fields& field)
{
    field.Required("countWrapper", countWrapper);
    field.Required("lblCount", lblCount);
    field.Required("sprite", sprite);
    field.Required("activatedScript", activatedScript);
    field.Required("bar", bar);
    field("hintManager", hintManager);
    field.Method(BIND(OnClick));
}

void BattleConsumableButton::Init(int consumableId)
{
    // A negative id does not touch the vehicle, so an empty slot can be set up even without one.
    data = consumableId < 0 ? nullptr : BattleController::MyVehicle()->GetConsumable(consumableId);
    if (!data) {
        SetState(ButtonState::Disabled);
        sprite->Object().SetActive(false);
        return;
    }

    if (hintManager && !BattleGUI::IsTargetPlatformForShowingJoysticks())
        hintManager->Initialize();
    id = consumableId;
    ShowAmount();
    sprite->SetPicture(data->consumableInfo->icon);
    bar->SetPercentage(data->ReadyForUse() ? 0 : data->ReloadProgress());
    RespawnCooldown();
}

void BattleConsumableButton::RespawnCooldown()
{
    if (data)
        SetState(data->ReadyForUse() ? ButtonState::Active : ButtonState::Reloading);
}

void BattleConsumableButton::SetState(ButtonState value)
{
    state = value;
    activatedScript->SetActivated(state == ButtonState::Active);
    // Only Disabled hides the count; it stays readable during a reload.
    countWrapper->SetActive(state != ButtonState::Disabled);
    if (state == ButtonState::Disabled)
        bar->Object().SetActive(false);
}

void BattleConsumableButton::OnClick()
{
    BattleSoundManager::PlayClick();
    // While the cursor is locked or hidden, a click only makes its sound. Keys reach the method
    // below directly.
    if (!RawInput::IsCursorLocked() && RawInput::IsCursorVisible())
        ActivateThisButtonWithoutMouse();
}

void BattleConsumableButton::ActivateThisButtonWithoutMouse()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    if (!me || IsEmpty() || state != ButtonState::Active)
        return;
    if (me->UseConsumable(id)) {
        SetState(ButtonState::Reloading);
        ShowAmount();
        BattleSoundManager::PlayClick();
    }
    // Sent even if UseConsumable refused, but not for a button that was empty or not active.
    Dispatcher::Send(EventId::BattleBtnPressed);
}

void BattleConsumableButton::ShowAmount()
{
    lblCount->SetText(std::to_string(data->Amount()));
}

void BattleConsumableButton::OnUpdate()
{
    // The state is tested first, because a disabled button may have no data. With nothing left,
    // the button stays in Reloading and its bar stands still.
    if (state != ButtonState::Reloading || data->Amount() == 0)
        return;
    const float progress = data->ReloadProgress();
    // A progress of 0.4 is shown as it is; from 1 on, the bar goes back to 0 and the button
    // becomes active.
    bar->SetPercentage(progress < 1 ? progress : 0);
    if (progress >= 1)
        SetState(ButtonState::Active);
}
