#pragma once

#include "game/Engine.h"
#include "game/units/core/ITargetable.h"

class VehicleController;

/// The base of the devices that can be shot down: turrets and drones.
class BaseTurret : public Component, public ITargetable {
public:
    /// The id of its networked object.
    int ID() const override;
    /// The player id of the unit that placed it.
    int OwnerID() const { return ownerId; }
    Ref<NetworkedObject> NetworkView() const override { return networkView; }

    int Armor() const override { return armor; }
    int MaxArmor() const override { return maxArmor; }
    bool IsAlive() const override { return armor > 0; }
    bool IsInvulnerable() const override { return false; }
    bool IsDestroyed() const { return isDestroyed; }
    SceneObject& MyTransform() const override { return Object(); }
    Ref<Collider> BodyCollider() const override { return bodyCollider; }
    float Height() const;

    /// True for its owner and for his friends.
    bool IsFriend(const Ref<VehicleController>& unit) const;

protected:
    Ref<NetworkedObject> networkView;
    Ref<Collider> bodyCollider;
    int ownerId = 0;
    int maxArmor = 150;
    int armor = 0;
    bool isDestroyed = false;
};
