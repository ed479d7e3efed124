#pragma once

#include "game/units/visuals/Wreck.h"

/// A wreck with the grave that it lies in.
class GraveYard : public Wreck {
public:
    void Describe(Fields& field) override;
    void Init(const VehicleController& unit) override;

    /// Has the wreck drawn after everything transparent, so that the grave hides what has sunk into it.
    void MakeInvisibleInGrave();
    void SetVisible(bool visible);
    Ref<SceneObject> CrashedVehicle() const { return crashedVehicle; }

private:
    Ref<SceneObject> crashedVehicle;
    Ref<SceneObject> grave;
};
