#pragma once

#include "game/Engine.h"

class VehicleController;

namespace engine {
class Collider;
class NetworkedObject;
} // namespace engine

/// The base of the devices that can be shot down: turrets and drones.
class BaseTurret : public Component {
public:
    /// The id of its networked object.
    int ID() const;
    /// The player id of the unit that placed it.
    int OwnerID() const { return ownerId; }
    const Ref<NetworkedObject>& NetworkView() const { return networkView; }

    bool IsDestroyed() const { return isDestroyed; }
    const Ref<Collider>& BodyCollider() const { return bodyCollider; }
    float Height() const;

    /// True for its owner and for his friends.
    bool IsFriend(const Ref<VehicleController>& unit) const;

protected:
    Ref<NetworkedObject> networkView;
    Ref<Collider> bodyCollider;
    int ownerId = 0;
    bool isDestroyed = false;
};
