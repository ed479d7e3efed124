// What a soldier tells his animator.

#include "engine/animation/BodyAnimator.h"
#include "game/startup/GameData.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/soldier/SoldierMotion.h"
#include "game/units/weapons/FirearmsController.h"

#include <cmath>

using namespace SoldierMotion;

namespace {

// Brings a speed parameter to the scale of the AVERAGE_ constants: 30 becomes 3.
constexpr float SPEED_TO_METRES = 0.1f;

/// The sister products' soldiers lack the turns, the flinch and the recoil of a burst.
bool HasFullMotions()
{
    return GameData::IsGame(Game::Lumbrook);
}

} // namespace

void SoldierController::UpdateAnimatorParams(int /*playerId*/, float speed, float reloadTime)
{
    constexpr float AVERAGE_RATE_OF_FIRE = 400;
    // A speed of 18.31 gives 1.831 / 1.831 = 1, the clip's normal pace. The field keeps it for
    // SpeedFactor().
    speedFactor = speed * SPEED_TO_METRES / AVERAGE_SPEED;
    animator->SetFloat(SPEED_FACTOR, speedFactor);
    // The qualified name pins this class's version: an override of the virtual SetRunFactor is not
    // called from here.
    SoldierController::SetRunFactor(speed);
    // Inverted, since a shorter reload needs a faster clip: 4.334 seconds gives 0.5, half the
    // pace.
    animator->SetFloat(RELOAD_FACTOR, AVERAGE_RELOAD_TIME / reloadTime);
    if (HasFullMotions())
        animator->SetFloat(FIRE_BURST_FACTOR, ROF() / AVERAGE_RATE_OF_FIRE);
}

void SoldierController::SetRunFactor(float speed)
{
    constexpr float RUN_SPEED_FACTOR = 1.5f;
    // A speed of 21.62 gives 21.62 * 0.1 * 1.5 / 3.243 = 1.
    animator->SetFloat(RUN_FACTOR, speed * SPEED_TO_METRES * RUN_SPEED_FACTOR / AVERAGE_RUN_SPEED);
}

void SoldierController::UpdateAnimatorSprint()
{
    // Bots never get the sprint here, and a player waits until his burst has ended and his respawn
    // period is over.
    const bool maySprint = !IsBot() && firearms->IsBurstFireEnded() && !recentlyRespawned;
    SetSprint(maySprint);
    SetIsSprinting(maySprint);
}

void SoldierController::ShowStandingTurn(Vector3 point)
{
    constexpr float FAR_ASIDE = 0.9f;
    if (!HasFullMotions())
        return;

    // In the body's frame a negative z lies behind him and a negative x to his left, so (-1, 0,
    // -2) raises TURN_LEFT.
    const Vector3 aim = Body()->PointToLocal(point);
    // A point ahead needs a turn only when the spine is already twisted by more than 0.9 radians,
    // about 52 degrees. The flags stay up until a point within that reach, or another caller,
    // clears them.
    if (aim.z < 0)
        animator->SetBool(aim.x < 0 ? TURN_LEFT : TURN_RIGHT, true);
    else if (std::abs(animator->Float(AIMING_X_ANGLE)) > FAR_ASIDE)
        animator->SetBool(aim.x < 0 ? TURN_LEFT_90 : TURN_RIGHT_90, true);
    else
        ClearFlagsAnimator();
}

void SoldierController::ClearFlagsAnimator()
{
    for (const MotionId turn : {TURN_LEFT, TURN_RIGHT, TURN_LEFT_90, TURN_RIGHT_90})
        animator->SetBool(turn, false);
}

void SoldierController::OnForceResp()
{
    ClearFlagsAnimator();
    animator->SetTrigger(FORCE_RESPAWN);
}

void SoldierController::SetControls(Vector2 axes)
{
    animator->SetFloat(X_AXIS, axes.x);
    animator->SetFloat(Y_AXIS, axes.y);
}

void SoldierController::SetAimingAngles(Vector2 radians)
{
    animator->SetFloat(AIMING_X_ANGLE, radians.x);
    animator->SetFloat(AIMING_Y_ANGLE, radians.y);
}

void SoldierController::SetStopDirection(Vector2 axes)
{
    if (!HasFullMotions())
        return;
    animator->SetFloat(STOP_DIR_X, axes.x);
    animator->SetFloat(STOP_DIR_Y, axes.y);
}

void SoldierController::SetRun(bool on)
{
    animator->SetBool(IS_RUN, on);
}

void SoldierController::SetSprint(bool on)
{
    animator->SetBool(IS_SPRINT, on);
}

void SoldierController::SetAiming(bool on)
{
    animator->SetBool(IS_AIMING, on);
}

void SoldierController::SetReload(bool on)
{
    animator->SetBool(IS_RELOAD, on);
}

void SoldierController::SetFire(bool on)
{
    animator->SetBool(IS_FIRE, on);
}

void SoldierController::SetThrow(bool on)
{
    animator->SetBool(IS_THROW, on);
}

void SoldierController::SetIsGrenade(bool on)
{
    animator->SetBool(IS_GRENADE, on);
}

void SoldierController::SetFireBurstEffect(bool on)
{
    if (HasFullMotions())
        animator->SetBool(FIRE_BURST_EFFECT, on);
}

void SoldierController::SetPunch(bool on)
{
    animator->SetBool(IS_PUNCH, on);
    // The trigger starts the punch once; IS_PUNCH lasts until it is switched off.
    if (on)
        animator->SetTrigger(PUNCH_TRIGGER);
}

void SoldierController::SetDeath(bool on)
{
    animator->SetBool(IS_DEAD, on);
    if (HasFullMotions()) {
        // Drops hits and punches that are still waiting, so that they don't play over the death or
        // after the revival.
        for (const MotionId trigger : {GRENADE_HIT, LANDMINE_HIT, PUNCH_TRIGGER})
            animator->ResetTrigger(trigger);
    }
    // Passing false only lowers the flag, so the punch trigger that was just reset is not set
    // again.
    SetPunch(false);
}

void SoldierController::SetGrenadeHit()
{
    if (HasFullMotions())
        animator->SetTrigger(GRENADE_HIT);
}

void SoldierController::SetLandmineHit()
{
    if (HasFullMotions())
        animator->SetTrigger(LANDMINE_HIT);
}
