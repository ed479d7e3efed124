#pragma once

#include "game/battle/map/props/NoisyCrashable.h"

/// A prop that leaves one of several broken versions behind, turned at random.
class CrashableObjectReplaceRandom : public NoisyCrashable {
public:
    void Describe(Fields& field) override;

private:
    void CrashItself() override;

    std::vector<Ref<SceneObject>> crashObjects;
    float maxRandomRotationAngle = 0;
};
