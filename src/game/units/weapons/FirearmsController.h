#pragma once

#include "game/units/weapons/AutoAiming.h"
#include "game/units/weapons/IShootable.h"

#include <functional>

class SoldierController;
struct BattleEvent;

namespace engine {
class Collider;
} // namespace engine

/// A soldier's gun: its bursts, its magazine and its reload. Every client simulates every soldier's shots, which
/// land where his sight is; only the owner's deal damage. See docs/weapons.md.
class FirearmsController : public Component, public IShootable {
public:
    static constexpr float FIRE_RATE_SECONDS = 60;
    static constexpr float PAUSE_BEFORE_STOP_FIRE = 1.5f;
    static constexpr const char* CRIT_ZONE_COLLIDER_NAME = "CritZone";

    void SetParams(SoldierController& unit);

    /// For a bot. `shotRule` is asked before each shot, and a refusal costs one interval. After a shot that leaves at
    /// most `shotsRemain` rounds, `fastReload` is called with that chance.
    void SetFireRules(std::function<bool()> shotRule, Delegate<> burstLimitations, Delegate<> fastReload,
                      int shotsRemain, float chance);

    int HitMask() const;
    /// Of the last shot.
    bool CritHit() const { return critHit; }
    void SetCritHit(bool value) { critHit = value; }
    int Counter() const { return shotCounter; }
    float Progress() const;
    bool IsWeaponReady() const;
    bool IsBurstFireEnded() const { return !burstFireStarted; }
    /// Leaves the magazine empty until the next reload.
    void CancelReload(int playerId);
    /// Freezes a reload where it is.
    void StopReloadRoutine() { reloadRoutine.Stop(); }

    bool IsReady() const override;
    bool ReloadingState() const override { return reloading; }
    float GetReloadingTime() const override;
    float ReloadRemainingSeconds(ShellType) const override { return GetReloadingTime() * (1 - reloadingProgress); }
    float WeaponReloadingProgress() const override { return reloadingProgress; }
    void FillReloadingData(const TankData& data) override;
    void FireStart() override;
    void FireStop() override;
    bool Fire() override;
    void ForceReload() override;
    void Reload(float time, bool isMain) override;
    void InstantReload() override;
    void FullInstantReload() override { InstantReload(); }
    void SetProgressBar(Ref<SelfTankProgressBars> bars) override { progressBar = std::move(bars); }
    void Release() override;

    // What only a turret's gun has a use for.
    void TurretRotation() override {}
    void StopTurretAudio() override {}
    void SetTurretAudio() override {}
    void FullRealoadingUpdate() override {}
    void SetAutoAimingState(AutoAiming::StatePointer state) { aiming.currentAimingState = std::move(state); }
    void ResetAimingState() override { SetAutoAimingState(aiming.onStartAimingState); }
    void SetFullAutoAiming() override { SetAutoAimingState(aiming.fullAutoAimingState); }
    void ResetLocalRotation() override {}
    void SetAudioVolume(float) override {}
    void SetAnimation(Ref<ClipPlayer>) override {}
    Ref<SceneObject> CannonEnd() const override { return nullptr; }
    bool TurretCentering() const override { return turretCentering; }
    void SetTurretCentering(bool centering) override { turretCentering = centering; }
    float MaxShootAngleCos() const override { return 0; }

    Event<> registerShotEvent; ///< A round has left the magazine.

private:
    struct FireRules {
        std::function<bool()> proccessShotByBurstRule;
        Delegate<> calculateBurstLimitations;
        Delegate<> botFastReload;
        int shotsRemainForFastReload = 0;
        float chanceOfFastReload = 0;
    };

    void OnWake() override;
    void OnUpdate() override;
    void OnBurstEvent(const BattleEvent& event);
    void OnDestroy() override { Release(); }
    bool CanFire() const;
    /// Gives the unit that the collider belongs to. A mine or a turret is dealt with at once, and gives none.
    Ref<VehicleController> Strike(const Collider& collider);
    void SetOffLandmine(const Collider& collider) const;
    void DamageTurret(const Collider& collider) const;
    bool IsSpared(const VehicleController& victim) const;
    void RegisterShot();

    Routine Reloading(float time);
    void FillMagazine();
    void EndReload();
    void ShowReloadProgress(float progress) const;
    void ShowReloadInSight() const;
    bool IsPlayers() const;

    Ref<SoldierController> soldier;
    Ref<SelfTankProgressBars> progressBar;
    AutoAiming aiming;
    FireRules fireRules;
    bool getdata = false; ///< Shots count only once the magazine has been filled.
    bool critHit = false;
    int shotCounter = 0;
    int correctOwnerMagazine = 0;
    float lastShotTime = 0;
    float timeAfterShoot = 0;
    float reloadingProgress = 0;
    bool reloading = false;
    bool burstFireStarted = false;
    bool turretCentering = false;
    Routine reloadRoutine;
};
