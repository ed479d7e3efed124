#pragma once

#include "game/Engine.h"

class VehicleController;
struct EventInfo_I;

/// What stays of a dead unit. Its whole object goes when that unit leaves the battle.
class Wreck : public Component {
public:
    void Describe(Fields& field) override;

    virtual void Init(const VehicleController& unit);
    Ref<SceneObject> Turret() const { return turret; }

private:
    void OnWake() override;
    void OnTankLeftTheGame(const EventInfo_I& leaver);

    Ref<SceneObject> turret;
    int playerId = 0;
};
