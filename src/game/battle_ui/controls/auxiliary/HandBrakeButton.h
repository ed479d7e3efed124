#pragma once

#include "game/Engine.h"

namespace engine {
class Touchable;
} // namespace engine

/// The hand brake of a vehicle.
class HandBrakeButton : public Component {
public:
    static bool IsPressed();

    void Describe(Fields& field) override;

private:
    void OnWake() override { instance = this; }

    static inline Ref<HandBrakeButton> instance;

    Ref<Touchable> btnHandBrake;
};
