#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

class VehicleController;

/// The running battle: its units and its clock.
class BattleController : public Component {
public:
    /// None outside a battle.
    static Ref<BattleController> Instance() { return instance; }

    /// None and -1 until the player has a unit.
    static Ref<VehicleController> MyVehicle() { return instance ? instance->myVehicle : nullptr; }
    static int MyPlayerId() { return instance ? instance->myPlayerId : -1; }

    /// The unit of a player or bot; none for any other id, and outside a battle.
    static Ref<VehicleController> FindVehicle(int playerId)
    {
        return instance ? instance->allVehicles.GetOr(playerId) : nullptr;
    }

    /// In whole seconds. Throws outside a battle.
    static int TimeRemaining() { return instance->timeRemaining; }

protected:
    void OnWake() override { instance = this; }

    OrderedMap<int, Ref<VehicleController>> allVehicles;
    Ref<VehicleController> myVehicle;
    int myPlayerId = -1;
    int timeRemaining = 0;

private:
    static inline Ref<BattleController> instance;
};
