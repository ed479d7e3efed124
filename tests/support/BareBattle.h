#pragma once

#include "game/battle/BattleController.h"
#include "support/PlainUnit.h"

/// A battle's registry without its services, its interface and its frame.
class BareBattle : public BattleController {
public:
    void SetTimeRemaining(int seconds) { clock.battleDuration = static_cast<float>(seconds); }

    /// Units join before the player's own soldier is known to be his.
    void SetMyVehicle(const Ref<VehicleController>& unit)
    {
        myVehicle = unit;
        myPlayerId = unit ? unit->PlayerId() : -1;
    }

    /// The first one is the player's.
    template <class Unit = PlainUnit>
    Ref<Unit> Join(int id, int team)
    {
        const Ref<Unit> unit = SceneObject::Create("Unit")->Add<Unit>();
        unit->data->playerId = id;
        unit->data->teamId = team;
        unit->data->armor = 100;
        allVehicles.Set(id, unit);
        playersByTeams[team].push_back(unit);
        if (!myVehicle) {
            myVehicle = unit;
            myPlayerId = id;
        }
        return unit;
    }

private:
    using BattleController::Construct;

    void OnWake() override { instance = this; }
    void OnStart() override {}
    void OnUpdate() override {}
};
