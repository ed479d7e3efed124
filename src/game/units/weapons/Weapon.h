#pragma once

#include "game/Engine.h"
#include "game/units/weapons/ShellType.h"

class TankData;
class VehicleController;
struct EventInfo_II;

/// The magazine and the reload of one of a turret's weapons. A soldier's firearm keeps its own.
class Weapon : public Tracked {
public:
    static constexpr float FIRE_RATE_SECONDS = 60;

    Weapon(VehicleController& owner, ShellType shellType);

    /// Takes the magazine's size and the reload time, unless it has both already.
    void FillReloadingData(const TankData& data);

    bool IsReady() const;
    bool IsReloading() const { return reloading; }
    int Counter() const { return shotCounter; }

    /// How full the magazine is.
    float Progress() const;

    /// The same after a shot; during a reload, how far that has come.
    float ReloadingProgress() const { return reloadingProgress; }
    void SetReloadingProgress(float value) { reloadingProgress = value; }

    /// The time between two shots.
    float ReloadingTimeSeconds() const;
    float ReloadRemainingSeconds() const { return ReloadingTimeSeconds() * (1 - reloadingProgress); }

    /// A bot reloads after its last round; a player has to ask for it.
    void RegisterShot();
    void Reload();

    /// Reloads unless the magazine is full or a reload runs.
    void ForceReload();

    /// Ends a reload without filling the magazine.
    void InstantReload();
    void UpdateWeapon();

private:
    void TankKilledHandler(const EventInfo_II& kill);

    Ref<VehicleController> owner;
    ShellType shellType;
    bool getdata = false;
    int correctOwnerMagazine = 0;
    float correctOwnerReload = 0;
    int shotCounter = 0;
    float lastShotTime = 0;
    bool reloading = false;
    float reloadingStartTime = 0;
    float reloadingProgress = 0;
};
