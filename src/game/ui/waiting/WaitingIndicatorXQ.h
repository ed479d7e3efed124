#pragma once

#include "game/ui/waiting/WaitingIndicatorBase.h"

/// A waiting indicator that turns in jumps, like the hand of a clock.
class WaitingIndicatorXQ : public WaitingIndicatorBase {
public:
    void Describe(Fields& field) override;

protected:
    void Turn() override;

private:
    float rotateSmoothlyPause = 0.1f;
    float rotateSmoothlyAngle = -18;
    float rotateSmoothlyPauseCounter = 0;
};
