#pragma once

#include "game/Engine.h"

namespace engine {
class Collider;
class NetworkedObject;
} // namespace engine

/// What units and deployed devices offer to those who shoot at them.
class ITargetable {
public:
    virtual Ref<NetworkedObject> NetworkView() const = 0;
    virtual Vector3 AimPoint() const = 0;
    virtual Vector3 CritAimPoint() const = 0;
    virtual bool IsInvulnerable() const = 0;
    virtual bool IsAlive() const = 0;
    virtual SceneObject& MyTransform() const = 0;
    virtual int MaxArmor() const = 0;
    virtual int Armor() const = 0;

    /// A unit's player id, or a device's view id.
    virtual int ID() const = 0;
    virtual Ref<Collider> BodyCollider() const = 0;
    virtual void PlayVictimHitEffect(Vector3 point, Vector3 normal) = 0;

protected:
    ~ITargetable() = default;
};
