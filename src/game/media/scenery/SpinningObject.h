#pragma once

#include "game/Engine.h"

/// Turns its object about its own up axis.
class SpinningObject : public Component {
public:
    void Describe(Fields& field) override;

protected:
    void Turn(float degrees);

private:
    void OnUpdate() override { Turn(speed * Time::Delta()); }

    float speed = 0; ///< Degrees a second.
};
