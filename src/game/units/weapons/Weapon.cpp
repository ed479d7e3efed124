/*
 * Counts the rounds of one weapon and times its reload. `RegisterShot` takes a round, `Reload`
 * starts the clock, and repeated calls of `UpdateWeapon` move the progress on until the magazine
 * is refilled. No reload can finish before `FillReloadingData` has supplied its figures.
 */
#include "game/units/weapons/Weapon.h"

#include "engine/base/Format.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

#include <cmath>

Weapon::Weapon(VehicleController& owner, ShellType shellType) : owner(&owner), shellType(shellType)
{
    Dispatcher::Subscribe(EventId::TankKilled, BIND(TankKilledHandler));
}

void Weapon::TankKilledHandler(const EventInfo_II& kill)
{
    if (owner && kill.int1 == owner->PlayerId())
        Dispatcher::Unsubscribe(EventId::TankKilled, BIND(TankKilledHandler));
}

void Weapon::FillReloadingData(const TankData& data)
{
    constexpr float NO_TIME = 1e-6f;
    // The first complete data wins. Later calls change nothing, and so do not refill a magazine in
    // use.
    if (correctOwnerMagazine != 0 && std::abs(correctOwnerReload) > NO_TIME)
        return;

    correctOwnerReload = data.reloadTime;
    shotCounter = correctOwnerMagazine = data.magazine;
    getdata = true;
}

bool Weapon::IsReady() const
{
    // A running reload blocks fire only on the owner's client; elsewhere the pause between shots
    // alone decides.
    return Time::Now() - lastShotTime >= ReloadingTimeSeconds() && !(owner->IsMine() && reloading);
}

float Weapon::Progress() const
{
    // The casts keep the fraction: 3 rounds of 4 give 0.75, where integer division would give 0.
    return static_cast<float>(shotCounter) / static_cast<float>(owner->data->magazine);
}

float Weapon::ReloadingTimeSeconds() const
{
    // The rate is in rounds per minute: 120 gives 0.5 seconds between shots.
    return FIRE_RATE_SECONDS / owner->GetROF(shellType);
}

void Weapon::RegisterShot()
{
    if (reloading)
        return;

    lastShotTime = Time::Now();
    --shotCounter;
    reloadingProgress = Progress();
    if (shotCounter <= 0 && owner->IsBot() && owner->IsMine())
        Reload();
}

void Weapon::Reload()
{
    // Rounds still in the magazine are given up, not carried over.
    shotCounter = 0;
    reloading = true;
    reloadingStartTime = Time::Now();
}

void Weapon::ForceReload()
{
    if (reloading)
        return;
    if (shotCounter == correctOwnerMagazine)
        return Logger::Info(Format("shotCounter = {0} correctOwnerMagazine = {1}", shotCounter, correctOwnerMagazine));

    reloadingProgress = 0;
    Reload();
}

void Weapon::InstantReload()
{
    reloading = false;
    reloadingProgress = 1;
}

void Weapon::UpdateWeapon()
{
    if (!getdata || !reloading)
        return;

    const float timeInReload = Time::Now() - reloadingStartTime;
    const bool isDone = timeInReload >= correctOwnerReload;
    // Two seconds into a reload of five give 0.4. With a reload time of 0, `isDone` is true at
    // once, which avoids dividing by zero.
    reloadingProgress = isDone ? 1 : timeInReload / correctOwnerReload;
    if (!isDone && shotCounter != correctOwnerMagazine)
        return;

    shotCounter = correctOwnerMagazine;
    reloading = false;
    if (owner->IsMain())
        Dispatcher::Send(EventId::MainVehWeaponReloaded, EventInfo_I(owner->PlayerId()));
}
