#pragma once

#include "game/battle/map/props/NoisyCrashable.h"

/// A tree that falls, and then vanishes but for its stump.
class CrashableObjectTree : public NoisyCrashable {
public:
    static constexpr float TRUNK_HIDING_DURATION = 3;

    void Describe(Fields& field) override;

private:
    void CrashItself() override;
    Routine HideTrunk();

    Ref<SceneObject> stump;
    Ref<PhysicsBody> rigidbody;
    Routine hiding;
};
