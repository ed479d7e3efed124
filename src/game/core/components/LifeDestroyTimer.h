#pragma once

#include "game/Engine.h"

/// Destroys its object some time after it woke.
class LifeDestroyTimer : public Component {
public:
    void Describe(Fields& field) override;

    float lifeTime = 0;

protected:
    void OnWake() override { CountDown(); }

private:
    Routine CountDown();
};
