/*
 * Runs a soldier's gun frame by frame. Starting a burst only raises a flag; each update then tries
 * a shot, and the checks in `CanFire`, the rate of fire among them, decide whether one is due. A
 * shot finds what the sight is on, works out the damage, takes a round and is handed to the
 * soldier. An empty magazine asks the soldier for a reload; the reload routine refills it, and
 * `reloading` holds back the burst meanwhile. `SetParams` has to come before the first update or
 * burst event, as both use `soldier` unchecked.
 */
#include "game/units/weapons/FirearmsController.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/sights/ReloadIndicator.h"
#include "game/battle_ui/sights/SelfTankProgressBars.h"
#include "game/battle_ui/sights/StaticGunSightNRV.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/ShellHitDispatcher.h"

REGISTER_COMPONENT(FirearmsController);

void FirearmsController::OnWake()
{
    Dispatcher::Subscribe(EventId::StartBurstFire, BIND(OnBurstEvent));
    Dispatcher::Subscribe(EventId::StopBurstFire, BIND(OnBurstEvent));
}

// Runs from `OnDestroy` as well, so it can come twice, and it disconnects the axis even if
// `SetParams` never connected it.
void FirearmsController::Release()
{
    Dispatcher::Unsubscribe(EventId::StartBurstFire, BIND(OnBurstEvent));
    Dispatcher::Unsubscribe(EventId::StopBurstFire, BIND(OnBurstEvent));
    aiming.DisconnectAxis();
}

void FirearmsController::SetParams(SoldierController& unit)
{
    soldier = &unit;
    if (AutoAiming::IsOfferedTo(unit))
        aiming.ConnectAxis();
}

void FirearmsController::SetFireRules(std::function<bool()> shotRule, Delegate<> burstLimitations,
                                      Delegate<> fastReload, int shotsRemain, float chance)
{
    fireRules = {std::move(shotRule), std::move(burstLimitations), std::move(fastReload), shotsRemain, chance};
}

int FirearmsController::HitMask() const
{
    return soldier->HitMask();
}

void FirearmsController::FillReloadingData(const TankData& data)
{
    // The counter falls with each shot, while `correctOwnerMagazine` stays as the size that every
    // refill restores.
    correctOwnerMagazine = shotCounter = data.magazine;
    getdata = true;
}

float FirearmsController::Progress() const
{
    return static_cast<float>(shotCounter) / static_cast<float>(soldier->data->magazine);
}

float FirearmsController::GetReloadingTime() const
{
    // The pause between two shots, not the time to change the magazine: a rate of 600 rounds a
    // minute gives 0.1 s.
    return FIRE_RATE_SECONDS / soldier->ROF();
}

bool FirearmsController::IsWeaponReady() const
{
    const Ref<WeaponKit> weapon = soldier->CurrentWeapon();
    return weapon && weapon->IsWeaponParametersSet();
}

bool FirearmsController::IsReady() const
{
    // For a soldier that isn't `IsMine` only the interval counts here; `OnUpdate` tests
    // `reloading` itself before it fires.
    return Time::Now() - lastShotTime >= GetReloadingTime() && !(reloading && soldier->IsMine());
}

void FirearmsController::OnBurstEvent(const BattleEvent& event)
{
    // Events about the own soldier are ignored, so his bursts need direct calls of `FireStart` and
    // `FireStop`.
    if (soldier->IsMine() || event.As<EventInfo_II>().int1 != soldier->PlayerId())
        return;
    if (event.id == EventId::StartBurstFire)
        FireStart();
    else
        FireStop();
}

void FirearmsController::FireStart()
{
    // The exchange raises the flag and tells whether it was up already, so a repeated start
    // doesn't trigger the effects again.
    if (std::exchange(burstFireStarted, true))
        return;
    timeAfterShoot = 0;
    soldier->SetFire(true);
    soldier->SetFireBurstEffect(true);
}

// Ends the burst effect but leaves the soldier's fire state on. `OnUpdate` clears that after 1.5 s
// without a burst, so a shorter pause between bursts doesn't interrupt it.
void FirearmsController::FireStop()
{
    if (std::exchange(burstFireStarted, false))
        soldier->SetFireBurstEffect(false);
}

void FirearmsController::OnUpdate()
{
    if (!IsWeaponReady())
        return;

    if (!burstFireStarted) {
        timeAfterShoot += Time::Delta();
        if (timeAfterShoot >= PAUSE_BEFORE_STOP_FIRE)
            soldier->SetFire(false);
    } else if (!reloading) {
        Fire();
    }
}

bool FirearmsController::CanFire() const
{
    return !soldier->IsDead() && IsReady() && shotCounter >= 1 && !soldier->IsThrowing() && soldier->FirePermission();
}

bool FirearmsController::Fire()
{
    if (!CanFire())
        return false;
    if (soldier->IsBot() && fireRules.proccessShotByBurstRule && !fireRules.proccessShotByBurstRule()) {
        // Without a new time, the rule would be asked again in the very next frame.
        lastShotTime = Time::Now();
        return false;
    }

    soldier->MarkActivity();
    // Cleared first, because `Strike` sets it only for some colliders and isn't called on a miss;
    // the last shot's value would remain.
    critHit = false;
    const RayHit hit = soldier->AimingHit();
    const bool hasHit = soldier->HasHit();
    const Ref<VehicleController> victim = hasHit && hit.collider ? Strike(*hit.collider) : nullptr;
    // Returns before the round is registered, so aiming at a friend or a dead unit costs no
    // ammunition and starts no interval.
    if (victim && IsSpared(*victim))
        return false;

    const int damage = victim ? victim->CalcDamage(soldier->Attack(), critHit) : 0;
    RegisterShot();
    // A miss, a mine, a turret or plain scenery is still a shot, with victim 0 and damage 0.
    soldier->Shoot(victim ? victim->PlayerId() : 0, soldier->PlayerId(), soldier->GunSightPoint(), hit.normal, damage,
                   hasHit, hit.collider);
    if (soldier->IsMine() && !soldier->IsBot())
        Dispatcher::Send(EventId::MyTankShots, EventInfo_I(EnumNumber(ShellType::Usual)));
    // True means that something was hit, not that a shot was fired: a miss gives false too.
    return hasHit;
}

Ref<VehicleController> FirearmsController::Strike(const Collider& collider)
{
    const std::string& tag = collider.Object().Tag();
    if (tag == "Landmine") {
        SetOffLandmine(collider);
        return nullptr;
    }
    // A trigger with this tag isn't handled as a turret, but goes on to the search for a unit
    // below.
    if (tag == "Turret" && !collider.IsTrigger()) {
        DamageTurret(collider);
        return nullptr;
    }

    critHit = tag == CRIT_ZONE_COLLIDER_NAME;
    return collider.Object().GetInParents<VehicleController>();
}

void FirearmsController::SetOffLandmine(const Collider& collider) const
{
    // A bot's mine has no owner, and is the master's to blow up.
    const Ref<NetworkedObject> mine = NetworkedObject::Of(collider);
    // The request goes only to the player who controls the mine. Without a mine or a controller
    // nothing is sent.
    if (const PlayerHandle owner = mine ? mine->Controller() : nullptr) {
        Dispatcher::Send(EventId::DestroyThisObject, EventInfo_II(mine->ViewId(), soldier->PlayerId()),
                         EventTargetType::ToSpecific, owner->Actor());
    }
}

void FirearmsController::DamageTurret(const Collider& collider) const
{
    const Ref<BaseTurret> turret = collider.Object().GetInParents<BaseTurret>();
    // Each client simulates this shot, so without the `IsMine` check the same damage would be
    // reported several times.
    if (soldier->IsMine() && turret && turret->Armor() > 0)
        ShellHitDispatcher::AccumulateDamage(turret->ID(), soldier->PlayerId(), soldier->Attack(), {},
                                             ShellType::Usual);
}

bool FirearmsController::IsSpared(const VehicleController& victim) const
{
    return victim.IsDead() || !victim.IsAvailable() ||
           StaticContainer::AreFriends(soldier->PlayerId(), victim.PlayerId());
}

void FirearmsController::RegisterShot()
{
    if (!getdata || reloading)
        return;

    // Raised before the counter falls and the interval starts.
    registerShotEvent();
    lastShotTime = Time::Now();
    --shotCounter;
    reloadingProgress = Progress();
    if (progressBar)
        progressBar->UpdateBar(reloadingProgress, shotCounter);

    // An empty magazine forces a reload without a roll. With a limit of 5 and a chance of 0.3, a
    // bot left with 5 rounds reloads early on a roll of 0.2 but not on 0.4, and rolls again after
    // the next shot.
    if (shotCounter < 1)
        soldier->ForceReload();
    else if (soldier->IsBot() && Random::Range(0.f, 1.f) <= fireRules.chanceOfFastReload &&
             shotCounter <= fireRules.shotsRemainForFastReload)
        fireRules.botFastReload();
}

void FirearmsController::ForceReload()
{
    if (!reloading && shotCounter != correctOwnerMagazine)
        soldier->ForceReload();
}

void FirearmsController::Reload(float time, bool /*isMain*/)
{
    // Set here and not in the routine, whose first wait would otherwise leave time for another
    // shot of the burst.
    reloading = true;
    ShowReloadInSight();
    if (IsPlayers() && BattleCamera::Instance())
        BattleCamera::Instance()->ReloadZoomOut();

    // The old routine has to stop first, or two would write the same counter and progress. A
    // negative time means the soldier's own reload time; zero is taken as given.
    reloadRoutine.Stop();
    reloadRoutine = Reloading(time < 0 ? soldier->ReloadTime() : time);
}

Routine FirearmsController::Reloading(float time)
{
    co_await PhysicsStep();
    soldier->SetIsReloading(true);
    soldier->SetIsAiming(false);
    soldier->SetFire(false);
    soldier->SetOnReloadParams(true);
    // Rounds left in the magazine are lost at the start: 10 of 30 become 0, and 30 only at the
    // end.
    shotCounter = 0;
    if (progressBar && progressBar->reloadIndicator) {
        progressBar->reloadIndicator->SetReloadTime(time);
        progressBar->reloadIndicator->SetPercentage(0);
    }
    soldier->PlayReloadSound(true);

    const float reloadingStartTime = Time::Now();
    co_await NextFrame();
    // Progress comes from the clock: 0.5 s into a reload of 2 s it is 0.25. The last step can pass
    // 1 slightly, and `FillMagazine` then shows exactly 1. A time of zero skips the loop and with
    // it the division.
    for (float timeInReload = 0; timeInReload < time; co_await NextFrame()) {
        timeInReload = Time::Now() - reloadingStartTime;
        reloadingProgress = timeInReload / time;
        ShowReloadProgress(reloadingProgress);
    }

    FillMagazine();
    if (!soldier->IsThrowing())
        soldier->SetIsAiming(true);
    soldier->SetIsReloading(false);
    EndReload();
}

void FirearmsController::InstantReload()
{
    // A routine still waiting for its first step would otherwise empty the magazine again after
    // this refill.
    reloadRoutine.Stop();
    reloadingProgress = 1;
    FillMagazine();
    soldier->SetIsAiming(true);
    soldier->SetIsReloading(false);
    EndReload();
}

void FirearmsController::CancelReload(int playerId)
{
    if (playerId != soldier->PlayerId())
        return;

    reloadRoutine.Stop();
    reloadingProgress = 0;
    ShowReloadProgress(0);
    soldier->SetOnReloadParams(false);
    EndReload();
}

void FirearmsController::FillMagazine()
{
    // The counter comes first, as the progress bar is given it along with the progress.
    shotCounter = correctOwnerMagazine;
    ShowReloadProgress(1);
    soldier->SetOnReloadParams(false);
}

void FirearmsController::EndReload()
{
    // The flag is cleared first, because the sight copies it.
    reloading = false;
    ShowReloadInSight();
}

void FirearmsController::ShowReloadProgress(float progress) const
{
    if (!progressBar)
        return;

    progressBar->UpdateBar(progress, shotCounter);
    if (progressBar->reloadIndicator)
        progressBar->reloadIndicator->SetPercentage(progress);
}

void FirearmsController::ShowReloadInSight() const
{
    const Ref<BattleGUI> hud = BattleGUI::Instance();
    // The sight belongs to the local player's display, so the guns of other soldiers must not
    // touch it.
    if (!IsPlayers() || !hud || !hud->gunsightNRV)
        return;

    hud->gunsightNRV->reloading = reloading;
    if (!reloading)
        hud->StaticGunsight()->SetColor(Color::WHITE);
}

bool FirearmsController::IsPlayers() const
{
    // Compares ids instead of asking `IsMine`, which `Fire` doesn't take to rule out a bot.
    return soldier->PlayerId() == BattleController::MyPlayerId();
}
