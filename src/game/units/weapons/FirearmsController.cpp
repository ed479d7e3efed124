#include "game/units/weapons/FirearmsController.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/battle/StaticContainer.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/soldier/SoldierController.h"

REGISTER_COMPONENT(FirearmsController);

void FirearmsController::OnWake()
{
    Dispatcher::Subscribe(EventId::StartBurstFire, BIND(OnBurstEvent));
    Dispatcher::Subscribe(EventId::StopBurstFire, BIND(OnBurstEvent));
}

void FirearmsController::Release()
{
    Dispatcher::Unsubscribe(EventId::StartBurstFire, BIND(OnBurstEvent));
    Dispatcher::Unsubscribe(EventId::StopBurstFire, BIND(OnBurstEvent));
}

void FirearmsController::SetParams(SoldierController& unit)
{
    soldier = &unit;
}

void FirearmsController::FillReloadingData(const TankData& data)
{
    correctOwnerMagazine = shotCounter = data.magazine;
}

float FirearmsController::Progress() const
{
    return static_cast<float>(shotCounter) / static_cast<float>(soldier->data->magazine);
}

float FirearmsController::GetReloadingTime() const
{
    return FIRE_RATE_SECONDS / soldier->ROF();
}

bool FirearmsController::IsWeaponReady() const
{
    const Ref<WeaponKit> weapon = soldier->CurrentWeapon();
    return weapon && weapon->IsWeaponParametersSet();
}

bool FirearmsController::IsReady() const
{
    return Time::Now() - lastShotTime >= GetReloadingTime() && !(reloading && soldier->IsMine());
}

void FirearmsController::OnBurstEvent(const BattleEvent& event)
{
    if (soldier->IsMine() || event.As<EventInfo_II>().int1 != soldier->PlayerId())
        return;
    if (event.id == EventId::StartBurstFire)
        FireStart();
    else
        FireStop();
}

void FirearmsController::FireStart()
{
    if (std::exchange(burstFireStarted, true))
        return;
    timeAfterShoot = 0;
    soldier->SetFire(true);
    soldier->SetFireBurstEffect(true);
}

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

bool FirearmsController::Fire()
{
    if (soldier->IsDead() || !IsReady() || shotCounter < 1 || soldier->IsThrowing() || !soldier->FirePermission())
        return false;

    soldier->MarkActivity();
    const RayHit hit = soldier->AimingHit();
    const bool hasHit = soldier->HasHit();
    const Ref<VehicleController> victim =
        hasHit && hit.collider ? hit.collider->Object().GetInParents<VehicleController>() : nullptr;
    if (victim && (victim->IsDead() || !victim->IsAvailable() || StaticContainer::AreFriends(soldier, victim)))
        return false;

    const int damage =
        victim ? victim->CalcDamage(soldier->Attack(), hit.collider->Object().Tag() == CRIT_ZONE_COLLIDER_NAME) : 0;
    RegisterShot();
    soldier->Shoot(victim ? victim->PlayerId() : 0, soldier->PlayerId(), soldier->GunSightPoint(), hit.normal, damage,
                   hasHit, hit.collider);
    if (soldier->IsMine() && !soldier->IsBot())
        Dispatcher::Send(EventId::MyTankShots, EventInfo_I());
    return hasHit;
}

void FirearmsController::RegisterShot()
{
    if (reloading)
        return;

    lastShotTime = Time::Now();
    --shotCounter;
    reloadingProgress = Progress();
    if (shotCounter < 1)
        soldier->ForceReload();
}

void FirearmsController::ForceReload()
{
    if (!reloading && shotCounter != correctOwnerMagazine)
        soldier->ForceReload();
}

void FirearmsController::Reload(float time, bool /*isMain*/)
{
    reloading = true;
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
    shotCounter = 0;
    soldier->PlayReloadSound(true);

    const float start = Time::Now();
    co_await NextFrame();
    for (float elapsed = 0; elapsed < time; co_await NextFrame()) {
        elapsed = Time::Now() - start;
        reloadingProgress = elapsed / time;
    }

    EndReload();
    if (!soldier->IsThrowing())
        soldier->SetIsAiming(true);
}

void FirearmsController::EndReload()
{
    shotCounter = correctOwnerMagazine;
    reloading = false;
    soldier->SetOnReloadParams(false);
    soldier->SetIsReloading(false);
}

void FirearmsController::InstantReload()
{
    reloadRoutine.Stop();
    reloadingProgress = 1;
    EndReload();
    soldier->SetIsAiming(true);
}

void FirearmsController::CancelReload(int playerId)
{
    if (playerId != soldier->PlayerId())
        return;

    reloadRoutine.Stop();
    reloadingProgress = 0;
    reloading = false;
    soldier->SetOnReloadParams(false);
}
