/*
 * Declares the crane strategies and the context that holds the current one. The public Move and
 * Stop keep the bookkeeping, and a derived class supplies just MoveCrane, which ends in Glide or
 * Jump. A caller first sets a strategy and then executes it.
 */
#pragma once

#include "engine/tween/Tweened.h"
#include "game/Engine.h"

class BattleCamera;
class HumanCameraMovementSettingsSO;

/// A way to bring the camera's crane to one of its places.
class IHumanCameraStrategy {
public:
    virtual ~IHumanCameraStrategy() = default;

    // A zero vector until the strategy has first moved, and after Stop still the last target.
    Vector3 CraneTargetLocalPosition() const { return craneTargetLocalPosition; }
    /// Once, until it is stopped.
    void Move();
    /// Leaves the crane where it has got to.
    void Stop();

protected:
    virtual void MoveCrane(BattleCamera& camera, const HumanCameraMovementSettingsSO& settings) = 0;
    void Glide(BattleCamera& camera, Vector3 position, float fov, float seconds);
    void Jump(BattleCamera& camera, Vector3 position, float fov);

private:
    // Set by Move and cleared by Stop; a finished tween doesn't clear it.
    bool runningCrane = false;
    Vector3 craneTargetLocalPosition;
    // Kept so that Stop can end a glide that is still under way.
    TweenHandle clipMove;
    TweenHandle clipFov;
};

class HumanCameraIdle : public IHumanCameraStrategy {
    void MoveCrane(BattleCamera& camera, const HumanCameraMovementSettingsSO& settings) override;
};

class HumanCameraFire : public IHumanCameraStrategy {
    void MoveCrane(BattleCamera& camera, const HumanCameraMovementSettingsSO& settings) override;
};

class HumanCameraZoom : public IHumanCameraStrategy {
    void MoveCrane(BattleCamera& camera, const HumanCameraMovementSettingsSO& settings) override;
};

class HumanCameraFromZoomToIdle : public IHumanCameraStrategy {
    void MoveCrane(BattleCamera& camera, const HumanCameraMovementSettingsSO& settings) override;
};

/// Knows which strategy has the crane.
class HumanCameraContext {
public:
    void SetStrategy(IHumanCameraStrategy& strategy);
    // Needs an earlier SetStrategy, as the pointer is not checked.
    void ExecuteStrategy() { humanCameraStrategy->Move(); }
    // Compares addresses, so two objects of the same class count as different strategies.
    bool CheckCurrentStrategy(const IHumanCameraStrategy& strategy) const { return &strategy == humanCameraStrategy; }
    Vector3 GetCraneLocalPosition() const
    {
        return humanCameraStrategy ? humanCameraStrategy->CraneTargetLocalPosition() : Vector3();
    }

private:
    // Not owned: the strategy must live as long as the context may use it.
    IHumanCameraStrategy* humanCameraStrategy = nullptr;
};
