#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <memory>

class IMessageBrokerGlobal;
class UserVehicle;

/// Holds the units that the shops work on, and brings the unit shop up to date when the player's units change.
/// The pages themselves derive from `ShopPage`.
class Shop : public Component {
public:
    NAMED_FLAGS(ItemType, None = 0, Vehicle = 1, Module = 2, Pattern = 4, Decal = 8, Crew = 16, All = 31);

    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }

    /// Both outlive the hangar; their models don't.
    static inline std::shared_ptr<UserVehicle> CurrentVehicle;
    static inline std::shared_ptr<UserVehicle> VehicleInView;

    /// 0 without a current unit.
    /// `CurrentVehicle`, for those who cannot do without one. Throws if a broken catalogue has left none.
    static UserVehicle& RequireCurrentVehicle();
    static int CurrentVehicleId();
    static int CurrentVehicleGroup();

    /// The unit of the unit shop's cell, or none. The first logs the search.
    static std::shared_ptr<UserVehicle> GetVehicle(int id);
    static std::shared_ptr<UserVehicle> TryGetVehicle(int id);

private:
    void OnWake() override;
    void ShopInfoLoadedFromServerMessageHandler();

    Ref<IMessageBrokerGlobal> broker;
};
