#pragma once

#include "game/Engine.h"

namespace engine {
class Camera;
} // namespace engine

/// Makes its object's camera see what another one sees.
class EasyCamera : public Component {
public:
    void Set(const Camera& source);
};
