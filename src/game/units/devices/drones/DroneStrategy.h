#pragma once

#include "engine/realtime/NetworkedObject.h"
#include "game/Engine.h"

#include <optional>
#include <utility>

class Drone;
class ITargetable;

/// Picks whom a drone flies at. The master chooses and tells every copy, so all of them fly the same way.
class DroneStrategy : public Component {
public:
    static constexpr const char* RPC_SET_MOVE_TARGET = "SetMoveTarget";

    void Describe(Fields& field) override;

    /// The nearest enemy unit, else a strictly nearer enemy device; and whether it is a device.
    std::pair<ITargetable*, bool> GetNearestEnemy(Vector3 position) const;
    /// None when there is none, or it has gone.
    ITargetable* GetMoveTarget() const;
    /// A unit's player id, or a device's view id when `isDrone`. An unknown one keeps the target.
    void SetMoveTarget(int unitID, bool isDrone);
    /// Looks among the units first, then the devices.
    void SetMoveTarget(int unitID);

    /// A remote call on the drone's view, to a group of clients or to one player's. Dropped while it has no view.
    template <class... Arguments>
    void RemoteCall(SendTo target, std::string_view method, const Arguments&... arguments) const
    {
        if (pView)
            pView->Call(target, method, arguments...);
    }
    template <class... Arguments>
    void RemoteCall(int actor, std::string_view method, const Arguments&... arguments) const
    {
        if (pView)
            pView->CallOn(actor, method, arguments...);
    }

protected:
    void OnWake() override;

    /// Tells every copy whom to fly at.
    void SendMoveTarget(int id, bool isDevice);
    /// Flies at the middle of the target's body, if it has one.
    void FollowMoveTarget();

    Ref<Drone> drone;
    /// The drone's view: the strategy lives on the drone.
    Ref<NetworkedObject> pView;

private:
    struct Chosen {
        int id = 0;
        bool isDevice = false;
    };

    std::optional<Chosen> moveTarget;
};
