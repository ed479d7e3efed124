#pragma once

#include "game/units/visuals/Wreck.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

/// Flattens a wreck step by step, and then hides it. Disabling it restores the parts for another use.
class CrashTransformVehicleSqueezer : public Wreck {
public:
    void Describe(Fields& field) override;

private:
    struct Part {
        Ref<SceneObject> object;
        float startHeight;
        float sinkStep; ///< It sinks by what it and all the parts under it lose.
    };

    void OnEnable() override;
    void OnDisable() override;

    void MeasureParts();
    Routine Squeezing();
    float ScaleStep() const { return compressPersent * 0.01f; }

    float compressPersent = 2; ///< Of the full height, in each step.
    float delay = 2;
    Ref<MeshRenderer> bodyPart;
    Ref<MeshRenderer> turretPart;
    Ref<MeshRenderer> cannonPart; ///< Optional.

    std::vector<Part> parts; ///< From the bottom up.
    Routine squeezing;
};
