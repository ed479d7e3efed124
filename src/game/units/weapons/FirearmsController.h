#pragma once

#include "game/units/weapons/IShootable.h"

class SoldierController;
struct BattleEvent;

/// A soldier's gun: its bursts, its magazine and its reload. Every client simulates every soldier's shots.
class FirearmsController : public Component, public IShootable {
public:
    static constexpr float FIRE_RATE_SECONDS = 60;
    static constexpr float PAUSE_BEFORE_STOP_FIRE = 1.5f;
    static constexpr const char* CRIT_ZONE_COLLIDER_NAME = "CritZone";

    void SetParams(SoldierController& unit);

    int Counter() const { return shotCounter; }
    float Progress() const;
    bool IsWeaponReady() const;
    bool IsBurstFireEnded() const { return !burstFireStarted; }
    /// Leaves the magazine empty until the next reload.
    void CancelReload(int playerId);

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
    void ResetAimingState() override {}
    void SetFullAutoAiming() override {}
    void ResetLocalRotation() override {}
    void SetAudioVolume(float) override {}
    void SetAnimation(Ref<ClipPlayer>) override {}
    Ref<SceneObject> CannonEnd() const override { return nullptr; }
    bool TurretCentering() const override { return turretCentering; }
    void SetTurretCentering(bool centering) override { turretCentering = centering; }
    float MaxShootAngleCos() const override { return 0; }

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnBurstEvent(const BattleEvent& event);
    void RegisterShot();
    Routine Reloading(float time);
    void EndReload();

    Ref<SoldierController> soldier;
    Ref<SelfTankProgressBars> progressBar;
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
