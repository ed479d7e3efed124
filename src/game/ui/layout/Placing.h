#pragma once

#include "game/Engine.h"

/// Moves of an object along one axis.
namespace Placing {

/// Indexes of a vector.
constexpr int X = 0;
constexpr int Y = 1;

inline void SetLocal(SceneObject& object, int axis, float value)
{
    Vector3 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
}

inline void Shift(SceneObject& object, int axis, float distance)
{
    SetLocal(object, axis, object.LocalPosition()[axis] + distance);
}

inline void SetWorldY(SceneObject& object, float y)
{
    const Vector3 position = object.Position();
    object.SetPosition({position.x, y, position.z});
}

} // namespace Placing
