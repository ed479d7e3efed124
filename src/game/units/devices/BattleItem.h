#pragma once

#include "engine/realtime/NetworkedObject.h"
#include "game/Engine.h"

#include <memory>

class BaseTurret;
class ConsumableInfo;
class TankData;
class VehicleController;

/// What the use of a consumable puts into the battle over the network: a mine, a grenade, a turret, a drone. It is
/// created with two integers, the placing unit's player id and the consumable's id, and belongs to the client that
/// created it (for a bot's, the master's).
class BattleItem : public Component, public CreationReceiver {
public:
    static constexpr int CREATION_OWNER = 0;
    static constexpr int CREATION_CONSUMABLE = 1;

    /// The creation data that every item is made with.
    static WireArray CreationData(int ownerId, int consumableId);

    /// The base step reads the creation data; an item whose data names no consumable logs it and stays inert.
    void OnNetworkCreated(const NetworkCreation& creation) override;

    /// From the creation data, so it outlives the unit: a bot's mine still knows whose it is after his removal.
    int OwnerID() const { return ownerId; }
    /// None when the unit had not been registered, or has gone since.
    const Ref<VehicleController>& Owner() const { return owner; }
    const std::shared_ptr<ConsumableInfo>& Info() const { return consumableInfo; }
    double InstantiationTime() const { return instantiationTime; }
    const Ref<NetworkedObject>& NetworkView() const { return networkView; }
    bool IsMine() const;

    /// The unit that placed it. A bot that comes in after the owner's removal may carry his player id, and is
    /// known from him by his record.
    bool IsOwner(const VehicleController& unit) const;

    /// The owner and, outside deathmatch, his team; judged from what was known at creation, so it holds after he
    /// has gone.
    bool IsFriendOfOwner(const VehicleController& unit) const;
    bool IsFriendOfOwner(const BaseTurret& device) const;

    /// Whose parameter scales the item's power against `victim`: the victim's own for the context `Target`, else the
    /// owner's. None when that unit is gone.
    Ref<VehicleController> SelectPowerContextVeh(const Ref<VehicleController>& victim) const;
    /// The power of the item against `victim`, or 0 when the unit that scales it is gone.
    int PowerAgainst(const Ref<VehicleController>& victim) const;

protected:
    /// False when the creation data could not be read; the item then does nothing.
    bool IsConfigured() const { return consumableInfo != nullptr; }

    Ref<VehicleController> owner;
    /// The owner's record, kept from creation; none when he had not been registered.
    mutable std::shared_ptr<const TankData> ownerRecord;
    Ref<NetworkedObject> networkView;
    std::shared_ptr<ConsumableInfo> consumableInfo;
    int ownerId = 0;
    int ownerTeamId = -1; ///< -1 when the owner was not registered.
    double instantiationTime = 0;
};
