/*
 * Shows a punch button for a few seconds on request and fills its sprite again after each punch. A
 * click only sends `OnPunchActivated`; the button hears that event itself and starts the reload
 * from there. `IsPunchReady` and `IsVisible` tell other code about its state and are reset
 * whenever it hides.
 */
#include "game/battle_ui/controls/buttons/PunchButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/battle_ui/controls/HintManager.h"
#include "game/core/events/Dispatcher.h"
#include "game/startup/GameData.h"
#include "game/units/consumables/ConsumableInfo.h"

REGISTER_COMPONENT(PunchButton);

namespace {

constexpr float SHOWING_SECONDS = 3;
constexpr int PUNCH_CONSUMABLE_ID = 4;

} // namespace

void PunchButton::Describe(Fields& field)
{
    field.Required("reloadSprite", reloadSprite);
    field.Required("hintManager", hintManager);
    field.Method(BIND(OnClick));
}

void PunchButton::OnWake()
{
    Dispatcher::Subscribe(EventId::SetActivePunchButton, BIND(OnSetActive));
    // Before any soldier, who clears `IsPunchReady` as he hears of it.
    Dispatcher::Subscribe(EventId::OnPunchActivated, BIND(OnPunchActivated));
    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnTankKilled));
}

void PunchButton::OnStart()
{
    if (!BattleGUI::IsTargetPlatformForShowingJoysticks())
        hintManager->Initialize();
    ShowReload(1);
    // Hidden only now, after `OnWake` has subscribed the handler that shows it again.
    Hide();
}

void PunchButton::OnDestroy()
{
    IsPunchReady = IsVisible = false;
}

void PunchButton::OnClick()
{
    // The id is the one from the last `SetActivePunchButton` request.
    Dispatcher::Send(EventId::OnPunchActivated, EventInfo_I(soldierId));
}

void PunchButton::OnSetActive(const EventInfo_IB& request)
{
    soldierId = request.int1;
    if (!request.bool1) {
        Hide();
        return;
    }
    Object().SetActive(true);
    ShowReload(1);
    IsPunchReady = IsVisible = true;
    // A repeated request starts the time afresh: shown at 0 and again at 2 seconds, the button
    // hides at 5 and not at 3.
    CancelCall(BIND(Hide));
    CallAfter(SHOWING_SECONDS, BIND(Hide));
}

void PunchButton::OnPunchActivated()
{
    // A punch that was not ready, or a hidden button, must not start the fill.
    if (!IsPunchReady || !Object().IsActiveInScene())
        return;
    // Two running reloads would both write the clip, so the former one is stopped first.
    reloading.Stop();
    reloading = Reload();
}

void PunchButton::OnTankKilled(const EventInfo_II& kill)
{
    if (kill.int1 != BattleController::MyPlayerId())
        return;
    ShowReload(1);
    // Sent as an event instead of calling `Hide`, so other listeners hear of it too; `OnSetActive`
    // then hides the button.
    Dispatcher::Send(EventId::SetActivePunchButton, EventInfo_IB(soldierId, false));
}

void PunchButton::Hide()
{
    Object().SetActive(false);
    IsPunchReady = IsVisible = false;
}

void PunchButton::ShowReload(float share)
{
    // The share is the visible part of the width: 0.25 shows a quarter, and 1 the whole sprite.
    reloadSprite->SetClipRect({0, 0, share, 1});
}

Routine PunchButton::Reload()
{
    const std::shared_ptr<ConsumableInfo> punch = GameData::consumableInfos.GetOr(PUNCH_CONSUMABLE_ID);
    // Without the consumable the time is 0, so the loop is skipped and never divides by it.
    const float seconds = punch ? punch->reloadTime : 0;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        // With a reload of 2 seconds, 0.5 seconds elapsed shows a share of 0.25.
        ShowReload(elapsed / seconds);
        co_await NextFrame();
    }
    // The loop ends before it shows a full share, so the last step is drawn here.
    ShowReload(1);
    IsPunchReady = true;
}
