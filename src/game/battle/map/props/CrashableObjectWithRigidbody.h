#pragma once

#include "game/battle/map/props/NoisyCrashable.h"

/// A prop that is knocked away, and then vanishes.
class CrashableObjectWithRigidbody : public NoisyCrashable {
public:
    static constexpr float OBJECT_HIDING_DURATION = 3;

    void Describe(Fields& field) override;

private:
    void CrashItself() override;
    Routine Remove();

    Ref<PhysicsBody> rigidbody;
    Routine removal;
};
