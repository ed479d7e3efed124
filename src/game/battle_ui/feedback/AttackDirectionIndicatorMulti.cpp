/*
 * Shows the player's attackers with arrows that carry damage numbers. The manager hears of a hit
 * and hands it to an arrow through Indicate; from then on the arrow's own OnUpdate turns it, holds
 * it, fades it and lets it go. An arrow without an attacker counts as free, so clearing that field
 * gives it back to the manager.
 */
#include "game/battle_ui/feedback/AttackDirectionIndicatorMulti.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/feedback/HitOnPlayer.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(AttackDirectionIndicatorMulti);
REGISTER_COMPONENT(AttackDirectionIndicatorMultiManager);

namespace {

constexpr float INVISIBLE = 0.05f;

} // namespace

void AttackDirectionIndicatorMulti::Describe(Fields& field)
{
    field.Required("sprIndicator", sprIndicator);
    field.Required("lblDamage", lblDamage);
    field.Required("wrapper", wrapper);
    field("duration", duration);
    field("fadeOutDuration", fadeOutDuration);
}

void AttackDirectionIndicatorMulti::OnWake()
{
    // Alpha goes to 0 before the objects are activated, so that nothing flashes up; from then on
    // alpha does the hiding.
    SetAlpha(0);
    sprIndicator->Object().SetActive(true);
    lblDamage->Object().SetActive(true);
}

void AttackDirectionIndicatorMulti::Indicate(Ref<VehicleController> unit, int damage)
{
    attacker = std::move(unit);
    lblDamage->SetText(std::to_string(damage));
    // This sets just the field; the widgets get it in the next OnUpdate, after SetValues has
    // turned the arrow.
    alpha = 1;
    currentTime = 0;
}

Vector2 AttackDirectionIndicatorMulti::CalcShotDirection(Vector3 position)
{
    const Vector3 local = BattleController::MyVehicle()->Object().PointToLocal(position);
    return {local.x, local.z};
}

void AttackDirectionIndicatorMulti::SetAlpha(float value)
{
    alpha = value;
    sprIndicator->SetAlpha(alpha);
    lblDamage->SetAlpha(alpha);
}

void AttackDirectionIndicatorMulti::SetValues()
{
    PointUpAlong(*wrapper, CalcShotDirection(attacker->Object().Position()));
    // Set after the wrapper's turn, so that the number does not tilt with the arrow.
    lblDamage->Object().SetRotation(NO_ROTATION);
}

void AttackDirectionIndicatorMulti::OnUpdate()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    if (!attacker || !me || me->IsDead()) {
        Release();
        return;
    }

    SetValues();
    currentTime += Time::Delta();
    // With both times at 0.5, alpha stays 1 for half a second, then falls by 2 a second and passes
    // 0.05 about 0.98 s after the hit.
    SetAlpha(currentTime > duration ? alpha - Time::Delta() / fadeOutDuration : alpha);
    if (alpha < INVISIBLE)
        Release();
}

void AttackDirectionIndicatorMulti::Release()
{
    attacker = nullptr;
    // An idle arrow comes here every frame; the check spares the widgets the repeated call.
    if (alpha != 0)
        SetAlpha(0);
}

void AttackDirectionIndicatorMultiManager::Describe(Fields& field)
{
    field("indicators", indicators);
}

void AttackDirectionIndicatorMultiManager::OnWake()
{
    Dispatcher::Subscribe(EventId::TankTakesDamage, BIND(OnTankTakesDamage));
}

void AttackDirectionIndicatorMultiManager::OnTankTakesDamage(const EventInfo_U& damage)
{
    const std::optional<HitOnPlayer> hit = HitOnPlayer::Read(damage);
    if (!hit || !hit->attacker)
        return;

    // The first arrow that is free or has this attacker takes the hit; if all are busy with
    // others, the hit is not shown. A hit on an invulnerable player reads 0.
    for (const Ref<AttackDirectionIndicatorMulti>& arrow : indicators) {
        if (arrow->CheckAvailability(hit->attacker)) {
            arrow->Indicate(hit->attacker, hit->isInvulnerable ? 0 : hit->damage);
            return;
        }
    }
}
