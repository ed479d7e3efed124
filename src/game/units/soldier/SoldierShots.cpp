// What a soldier makes of his firearm's shots and requests, and his punch.

#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/battle_ui/GUIControlSpriteGroups.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/battle_ui/sights/StaticGunSightNRV.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/FirearmsController.h"
#include "game/units/weapons/ShellHitDispatcher.h"
#include "game/units/weapons/ShootingController.h"

#include <cmath>

void SoldierController::SetShootingMode()
{
    if (!IsMain())
        return;

    // Automatic fire needs a handheld device and is on there until the player turns it off, since
    // a missing setting counts as 1. Elsewhere the mode is manual.
    isAutoFire = Device::IsHandheld() && Preferences::GetInt("AutoFire", 1) == 1;
    shootingController->ShootingStateMachine().SetState(isAutoFire ? ShootingStates::automatic
                                                                   : ShootingStates::manual);
    // The fire button is shown only when the player has to fire by hand.
    if (BattleGUI::Instance())
        GUIControlSpriteGroups::SetActiveSpriteGroups({GUIControlSpriteGroups::PrimaryFireBtnSprites()}, !isAutoFire);
}

// Plays a shot and sorts its result. With hit true and victimId 0 there is no victim: a miss is
// announced and the terrain effect and hitSounds are played. A vulnerable victim gets the body
// effect and hitBodySounds, an invulnerable one just hitSounds.
void SoldierController::Shoot(int victimId, int attackerId, Vector3 point, Vector3 normal, int damage, bool hit,
                              Ref<Collider>)
{
    if (IsDead() || IsThrowing() || !firePermission || !IsAvailable())
        return;

    // The flash needs a visible soldier, but the sound is played even for a hidden one.
    if (IsVisible())
        PlayShotEffect();
    weaponKit->PlayShotSound();
    if (!hit)
        return;

    const Ref<VehicleController> victim = victimId > 0 ? BattleController::FindVehicle(victimId) : nullptr;
    if (!victim) {
        Dispatcher::Send(EventId::TankShotMissed, EventInfo_I(attackerId));
        PlayHitEffect(point, normal);
    }
    if (victim && !victim->IsInvulnerable()) {
        PlayVictimHitEffect(point, normal);
        PlayAt(hitBodyAudioSource, hitBodySounds.get(), point);
    } else {
        PlayAt(hitAudioSource, hitSounds.get(), point);
    }

    // Only the client that owns the attacker deals the damage, so a shot played on several clients
    // counts once.
    if (victim && attackerId == PlayerId() && IsMine() && victim->IsAvailable() &&
        !StaticContainer::AreFriends(attackerId, victimId))
        DealDamage(*victim, damage, point);
}

void SoldierController::PlayShotEffect() const
{
    // The effect points from the muzzle to the sight point rather than along the barrel. On a copy
    // that point comes from the received states.
    const Vector3 muzzle = cannonEnd->Position();
    PlayEffect(shotEffectPath, muzzle, LookRotation(camSightPoint - muzzle), false);
}

void SoldierController::PlayHitEffect(Vector3 point, Vector3 normal) const
{
    // Lifts the effect off the surface so that it does not sink in. A hit at height 2 on level
    // ground is shown at 2.1.
    constexpr float OFF_THE_SURFACE = 0.1f;
    PlayEffect(terrainHitEffectPath, point + normal * OFF_THE_SURFACE, LookRotation(normal), false);
}

void SoldierController::DealDamage(const VehicleController& victim, int damage, Vector3 point) const
{
    ShellHitDispatcher::AccumulateDamage(victim.PlayerId(), PlayerId(), damage, point, ShellType::Usual);
    // Owning the shooter is enough to deal damage, but the marks on the sight and the indicators
    // are for the player's own soldier.
    if (!IsMain())
        return;

    if (const Ref<BattleGUI> hud = BattleGUI::Instance(); hud && hud->gunsightNRV)
        hud->gunsightNRV->TargetTakesHit();
    // An invulnerable victim is shown as taking 0.
    if (TankIndicators::Instance())
        TankIndicators::TargetTakesHit(victim.IsInvulnerable() ? 0 : damage, victim.PlayerId(), point);
}

// Starts no reload itself. Reload does that when the call arrives, with the time sent here, so
// that everyone uses the owner's value.
void SoldierController::ForceReload()
{
    if (IsMine() && !IsThrowing())
        networkView->Call(SendTo::All, "Reload", PlayerId(), ReloadTime());
}

void SoldierController::Reload(int playerId, float time, const Sent& sent)
{
    // Another player must not be able to reload this soldier, so both the sender and the id have
    // to match.
    if (!IsFromOwner(sent) || playerId != PlayerId())
        return;
    // The time comes from the network, and a NaN or an infinity would give a reload that has no
    // proper end.
    if (!std::isfinite(time))
        return Logger::Warning("Dropped a reload whose time is not finite", this);

    firearms->Reload(time, false);
}

void SoldierController::Punch()
{
    if (IsDead())
        return;

    SetIsAiming(false);
    SetIsPunching(true);
    // The reload is broken off for the punch; RecoverFromPunch decides whether one has to be
    // started anew.
    firearms->CancelReload(PlayerId());
    SetPunch(true);
    RecoverFromPunch();
}

Routine SoldierController::RecoverFromPunch()
{
    constexpr float RECOVERY_SECONDS = 0.8f;
    // The punch flag stays up for one frame, long enough for the animator to see it, and then
    // drops so that the punch does not repeat.
    co_await NextFrame();
    SetPunch(false);
    co_await Seconds(RECOVERY_SECONDS);

    // A pending reload starts again with its full time. Aim and fire permission are then not given
    // back here, as the weapon is not ready yet.
    if (IsReloading() || firearms->ReloadingState()) {
        firearms->Reload(ReloadTime(), false);
    } else {
        SetIsAiming(true);
        firePermission = true;
    }
    SetIsPunching(false);
}
