/*
 * Keeps the pedals as one static value that each event overwrites: the later pedal wins, and a
 * release gives 0 whichever pedal was let go.
 */
#pragma once

#include "game/Engine.h"

/// The pedals of a vehicle.
class Throttle : public Component {
public:
    /// -1, 0 or 1.
    static float AccelerationValue() { return accelerationValue; }

    void Describe(Fields& field) override;
    void OnLowerThrottle() { accelerationValue = -1; }
    void OnHigherThrottle() { accelerationValue = 1; }
    void OnThrottleBtnRelease() { accelerationValue = 0; }

private:
    static inline float accelerationValue = 0;
};
