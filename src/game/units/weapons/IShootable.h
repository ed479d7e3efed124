#pragma once

#include "game/Engine.h"
#include "game/units/weapons/ShellType.h"

class SelfTankProgressBars;
class TankData;

namespace engine {
class ClipPlayer;
}

/// The gun of a unit. Whatever implements it is also `Tracked`, so that a `Ref` can hold it.
class IShootable {
public:
    virtual bool IsReady() const = 0;
    virtual bool ReloadingState() const = 0;

    /// The time between two shots.
    virtual float GetReloadingTime() const = 0;
    virtual float ReloadRemainingSeconds(ShellType shellType) const = 0;
    virtual void ForceReload() = 0;
    virtual void FillReloadingData(const TankData& data) = 0;
    virtual void TurretRotation() = 0;
    virtual bool Fire() = 0;
    virtual void FireStop() = 0;
    virtual void FireStart() = 0;
    virtual void StopTurretAudio() = 0;
    virtual void SetTurretAudio() = 0;
    virtual void FullRealoadingUpdate() = 0;
    virtual void ResetAimingState() = 0;
    virtual void InstantReload() = 0;
    virtual void FullInstantReload() = 0;
    virtual void ResetLocalRotation() = 0;
    virtual void SetAudioVolume(float volume) = 0;
    virtual void SetAnimation(Ref<ClipPlayer> animation) = 0;
    virtual void SetProgressBar(Ref<SelfTankProgressBars> bars) = 0;
    virtual void SetFullAutoAiming() = 0;

    /// A negative time stands for the unit's own reload time.
    virtual void Reload(float time, bool isMain) = 0;
    virtual float WeaponReloadingProgress() const = 0;
    virtual Ref<SceneObject> CannonEnd() const = 0;
    virtual bool TurretCentering() const = 0;
    virtual void SetTurretCentering(bool centering) = 0;
    virtual float MaxShootAngleCos() const = 0;

    /// The unit is being destroyed.
    virtual void Release() = 0;

protected:
    ~IShootable() = default;
};
