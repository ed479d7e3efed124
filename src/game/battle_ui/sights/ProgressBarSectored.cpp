/*
 * Turns a percentage into lit sectors and a state, and the state into colours. Each physics step
 * derives the state anew from the percentage: partly filled is in progress, full is locked and
 * pulses, and empty is disabled. Separately, the aiming event for the player's own unit starts or
 * stops a blinking routine that works on the same sprites. The first use initialises the bar,
 * whether that comes from OnStart or from an earlier SetPercentage.
 */
#include "game/battle_ui/sights/ProgressBarSectored.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(ProgressBarSectored);

void ProgressBarSectored::Describe(Fields& field)
{
    field.Required("sectors", sectors);
    field.Required("externalCircle", externalCircle);
    field("normalColor", normalColor);
    field("targetLockedColor", targetLockedColor);
    field("targetLockedColorStartAlpha", targetLockedColorStartAlpha);
    field("animationSpeed", animationSpeed);
    field("animationMinAlpha", animationMinAlpha);
    field("animationMaxAlpha", animationMaxAlpha);
}

void ProgressBarSectored::OnWake()
{
    Dispatcher::Subscribe(EventId::SACLOSAimed, BIND(OnSACLOSAimed));
}

void ProgressBarSectored::Init()
{
    // The flag must be set before the work below. In the disabled state VisualizeState calls
    // SetPercentage, which calls Init again, and without the flag they would recurse without end.
    if (std::exchange(isInited, true))
        return;
    percentage = 0;
    VisualizeState();
    Refill();
}

void ProgressBarSectored::SetPercentage(float value)
{
    Init();
    if (Approximately(value, percentage))
        return;
    percentage = Clamp01(value);
    Refill();
}

void ProgressBarSectored::SetState(BarState value)
{
    // Colours are set only when the state changes, so OnPhysicsStep can call this every step
    // without restarting the pulse.
    if (std::exchange(state, value) != value)
        VisualizeState();
}

void ProgressBarSectored::OnHideGunSight()
{
    SetState(BarState::Disabled);
    // Still needed after the state change: if the bar was already disabled, SetState does nothing
    // and a percentage would remain.
    SetPercentage(0);
}

void ProgressBarSectored::OnPhysicsStep()
{
    // A state set from outside lasts only until the next step, because the percentage decides
    // here.
    if (percentage > 0 && percentage < 1)
        SetState(BarState::InProgress);
    else
        SetState(Approximately(percentage, 1) ? BarState::FullProgress : BarState::Disabled);
    if (state == BarState::FullProgress)
        Pulse();
}

void ProgressBarSectored::Refill()
{
    // With 8 sectors and a percentage of 0.5, the first 4 are lit and the others get an alpha of
    // 0.
    const int lit = ToInt(percentage * static_cast<float>(sectors.size()));
    for (int i = 0; i < CountOf(sectors); ++i)
        sectors[i]->SetAlpha(i < lit ? 1 : 0);
}

void ProgressBarSectored::VisualizeState()
{
    externalCircle->SetPicture(state == BarState::FullProgress ? "sight auto red" : "sight auto");
    switch (state) {
    case BarState::Disabled:
        SetSectorsColor(normalColor.WithAlpha(0));
        SetPercentage(0);
        break;
    case BarState::InProgress:
        SetSectorsColor(normalColor);
        // Setting the colour replaced the alpha of every sector, so those not yet reached must be
        // put out again.
        Refill();
        break;
    case BarState::FullProgress:
        animationCurAlpha = targetLockedColorStartAlpha;
        SetSectorsColor(targetLockedColor.WithAlpha(animationCurAlpha));
        break;
    }
}

void ProgressBarSectored::Pulse()
{
    animationCurAlpha += Time::Delta() * animationSpeed * sign;
    SetSectorsAlpha(animationCurAlpha);
    // Only the limit ahead is tested. With the default values and a step of 0.02 s, the alpha goes
    // from 1 to 1.06 and the direction flips; the next step gives 1.00, which a test of both
    // limits could flip once more.
    if (sign > 0 ? animationCurAlpha >= animationMaxAlpha : animationCurAlpha <= animationMinAlpha)
        sign = -sign;
}

void ProgressBarSectored::OnSACLOSAimed(const EventInfo_IB& aim)
{
    const Ref<VehicleController> unit = BattleController::FindVehicle(aim.int1);
    if (!unit || !unit->IsMain())
        return;
    // The old routine is stopped first, so that two never blink at once. It may have stopped in
    // its dark half, so the circle is made visible again.
    if (blinkingRoutine.IsRunning()) {
        blinkingRoutine.Stop();
        SetSectorsAlpha(0);
        externalCircle->SetAlpha(1);
    }
    if (aim.bool1)
        blinkingRoutine = Blink();
}

Routine ProgressBarSectored::Blink()
{
    // The alpha alternates between 0 and 1 and the loop has no end of its own; it runs until
    // OnSACLOSAimed stops it.
    for (float alpha = 0;; alpha = 1 - alpha) {
        SetSectorsAlpha(alpha);
        externalCircle->SetAlpha(alpha);
        co_await Seconds(BLINKING_FREQUENCY);
    }
}

void ProgressBarSectored::SetSectorsColor(Color color)
{
    for (const Ref<Sprite>& sector : sectors)
        sector->SetColor(color);
}

void ProgressBarSectored::SetSectorsAlpha(float alpha)
{
    for (const Ref<Sprite>& sector : sectors)
        sector->SetAlpha(alpha);
}
