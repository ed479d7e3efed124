#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Turns its object clockwise for ever: the sign that the game is waiting.
class Spinner : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnUpdate() override;

    float degreesPerSecond = 300;
};

} // namespace engine
