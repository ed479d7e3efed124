#pragma once

#include "game/units/core/AimPointInfo.h"
#include "game/units/weapons/AutoAiming.h"
#include "game/units/weapons/IShootable.h"
#include "game/units/weapons/Weapon.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Shell;
struct GunShellInfo;

namespace engine {
class SoundSource;
} // namespace engine

/// The gun of a unit with a turning turret and a magazine for each kind of shell. A subclass makes its `Fire` of the
/// steps below. Soldiers carry a `FirearmsController` instead.
class TurretController : public Tracked, public IShootable {
public:
    static constexpr ShellType DEFAULT_SHELL_TYPE = ShellType::Usual;

    TurretController(VehicleController& unit, Ref<ClipPlayer> animation);

    void Release() override { aiming.DisconnectAxis(); }

    bool IsMine() const;
    bool IsBot() const;
    int HitMask() const;
    ShellType DefaultShellType() const { return DEFAULT_SHELL_TYPE; }
    Ref<SceneObject> CannonEnd() const override;
    void SetAnimation(Ref<ClipPlayer> animation) override { shootAnimation = std::move(animation); }

    // The magazines.

    bool IsReady() const override { return UsualWeapon().IsReady(); }
    bool ReloadingState() const override { return false; }
    float GetReloadingTime() const override { return UsualWeapon().ReloadingTimeSeconds(); }
    float ReloadRemainingSeconds(ShellType type) const override { return weapons.at(type)->ReloadRemainingSeconds(); }
    float WeaponReloadingProgress() const override { return weapons.at(DefaultShellType())->ReloadingProgress(); }
    int GetCounter() const { return weapons.empty() ? 0 : UsualWeapon().Counter(); }
    void FillReloadingData(const TankData& data) override;
    void FullRealoadingUpdate() override;
    void Reload(float /*time*/, bool /*isMain*/) override { UsualWeapon().Reload(); }
    void InstantReload() override { UsualWeapon().InstantReload(); }
    void FullInstantReload() override;
    void ForceReload() override {}
    void SetProgressBar(Ref<SelfTankProgressBars>) override {}

    // Shots.

    /// It has no bursts, so these two only log an error.
    void FireStart() override;
    void FireStop() override;
    /// False unless the usual weapon is ready.
    bool BaseFire();
    void BaseSecondaryFire(ShellType shellType);
    /// Throws unless the subclass has a secondary weapon.
    virtual void SecondaryFire(ShellType shellType, int targetId);
    /// A ray along the camera's view, whose result goes to everybody as the remote call "Shoot".
    void FireWithoutShell();
    void SetVictimId(int id) { currentVictimId = id; }

    /// Shows the flash at the cannon's end, by default the shot point, and gives a shell that awaits its `Activate`.
    Ref<Shell> GetShell(const SceneObject& shotPoint, Quaternion rotation, const SceneObject& cannonEnd, float speed);
    Ref<Shell> GetShell(const SceneObject& shotPoint, Quaternion rotation, const GunShellInfo& info, float speed);
    Ref<Shell> GetShell(const SceneObject& shotPoint, Quaternion rotation, float speed);
    /// Goes round the barrels.
    static Ref<SceneObject> GetNextShootPoint(const std::vector<Ref<SceneObject>>& points, int& index);
    Quaternion AdditionShellRotation(const SceneObject& shotPoint) const;

    // Turning and aiming (TurretSteering.cpp).

    void TurretRotation() override;
    float TurretAxisControl() const;
    virtual float TurretRotationSpeedQualifier() const;
    float TurretRotationZoomSpeedQualifier() const;
    bool TurretCentering() const override { return turretCentering; }
    void SetTurretCentering(bool centering) override { turretCentering = centering; }
    void ResetLocalRotation() override;
    void ResetLocalAngles() { turret->SetLocalRotation(NO_ROTATION); }
    float LastTurretLocalRotationY() const { return lastTurretLocalRotationY; }
    bool IsTurretIdleFrameBefore() const { return isTurretIdleFrameBefore; }
    float MaxShootAngleCos() const override { return maxShootAngleCos; }
    void SetMaxAngleCos(float value) { maxShootAngleCos = value; }

    bool TargetAimed() const;
    Vector3 TargetPoint() const;
    const AimPointInfo& AimPoint() const { return aimPointInfo; }
    void SetAimPoint(const AimPointInfo& point) { aimPointInfo = point; }
    const AutoAiming& Aiming() const { return aiming; }
    bool IsAutoAimingOn() const { return isAutoAimingOn; }
    /// Locks on to the unit until it is out of sight, if the player has auto-aiming on.
    void SetAutoAimingTarget(Ref<VehicleController> unit);
    void SetAutoAimingState(AutoAiming::StatePointer state) { aiming.currentAimingState = std::move(state); }
    void SetFullAutoAiming() override { SetAutoAimingState(aiming.fullAutoAimingState); }
    void ResetAimingState() override { SetAutoAimingState(aiming.onStartAimingState); }
    bool IsFullAutoAimingState() const { return aiming.currentAimingState == aiming.fullAutoAimingState; }
    void DefaultAutoAim();
    void FullAutoAim();

    // The sound of turning.

    void SetTurretAudio() override;
    void StopTurretAudio() override;
    void SetAudioVolume(float volume) override;

    Vector3 gunsightPoint{};

protected:
    Ref<VehicleController> vehicle;
    std::map<ShellType, std::unique_ptr<Weapon>> weapons;
    int currentVictimId = 0;

private:
    void WeaponsInit();
    Weapon& UsualWeapon() const { return *weapons.at(ShellType::Usual); }
    void PlayShootAnimation() const;

    void SetUpAiming();
    void SteerTowards(Vector3 point);
    void AnnounceTurning(float yaw);
    void Turn(float input, float toCentre);

    Ref<SceneObject> turret;
    Ref<ClipPlayer> shootAnimation;
    Ref<SoundSource> turretAudio;
    std::string shotEffectPath;

    AutoAiming aiming;
    Ref<VehicleController> autoAimingTarget;
    AimPointInfo aimPointInfo;
    bool isAutoAimingOn = false;
    float maxShootAngleCos = 0;
    float lastTurretLocalRotationY = 0;
    bool isTurretIdleFrameBefore = false;
    bool turretCentering = false;
};
