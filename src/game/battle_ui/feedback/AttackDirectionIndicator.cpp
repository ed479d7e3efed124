/*
 * Turns an arrow towards the attacker when the player is hit, then fades it out. The direction is
 * taken once, at the hit, so the arrow does not follow later moves of the camera or the attacker.
 * One routine does the fading, and a new hit stops it and starts another from full alpha.
 */
#include "game/battle_ui/feedback/AttackDirectionIndicator.h"

#include "engine/async/Waits.h"
#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/feedback/HitOnPlayer.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(AttackDirectionIndicator);

namespace {

/// The fade only approaches 0.
constexpr float INVISIBLE = 0.002f;

} // namespace

void AttackDirectionIndicator::Describe(Fields& field)
{
    field.Required("indicator", indicator);
    field.Required("wrapper", wrapper);
    field("fadeOutSpeed", fadeOutSpeed);
}

void AttackDirectionIndicator::OnWake()
{
    Dispatcher::Subscribe(EventId::TankTakesDamage, BIND(OnTankTakesDamage));
}

void AttackDirectionIndicator::OnTankTakesDamage(const EventInfo_U& damage)
{
    const std::optional<HitOnPlayer> hit = HitOnPlayer::Read(damage);
    // Without a known attacker there is nothing to point to, and an earlier arrow goes on fading.
    if (!hit || !hit->attacker)
        return;

    const Vector3 local = BattleCamera::Instance()->Object().PointToLocal(hit->attacker->Object().Position());
    PointUpAlong(*wrapper, {local.x, local.z});
    fading.Stop();
    fading = FadeOut();
}

Routine AttackDirectionIndicator::FadeOut()
{
    // Each frame takes the same share of what is left: with a share of 0.03, alpha goes 0.97,
    // 0.941, 0.913, so a limit has to end the loop.
    for (float alpha = 1; alpha > INVISIBLE;) {
        alpha = Lerp(alpha, 0.f, fadeOutSpeed * Time::PHYSICS_STEP);
        indicator->SetAlpha(alpha);
        co_await EndOfFrame();
    }
    indicator->SetAlpha(0);
}
