#pragma once

#include "game/Engine.h"

#include <memory>

class VehicleController;

namespace engine {
class Material;
}

/// Scrolls the tracks and spins the wheels of a tracked vehicle as it drives and turns.
class CaterpillarMotion : public Component {
public:
    void Describe(Fields& field) override;

    /// Another graphics level brings other materials.
    void OnQualitySettingsChanged() { CacheMaterials(); }

private:
    struct Side {
        Ref<SceneObject> track;
        Ref<SceneObject> distantTrack;
        Ref<SceneObject> wheels;
        std::shared_ptr<Material> material;
    };

    void OnWake() override;
    void OnUpdate() override;

    void CacheMaterials();
    void Drive(const Side& side, float offset) const;

    Ref<VehicleController> vehicleController;
    Side left;
    Side right;
    bool perpendicular = false; ///< The tracks' texture runs sideways.
    float trackSpinSpeed = 0.4f;
    float turningGain = 4;
    float wheelSpinSpeed = 80;
};
