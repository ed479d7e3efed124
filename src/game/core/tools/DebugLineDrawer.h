#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

/// Debug lines whose ends are scattered a little, so that several from one point can be told apart.
namespace DebugLineDrawer {

void DrawRandInDirection(Vector3 position, Vector3 direction, Color color, float length, float duration);
void DrawRandUp(Vector3 position, Color color, float length, float duration);
void DrawRandUp(const Ref<SceneObject>& object, Color color, float length, float duration);
void DrawRandDown(Vector3 position, Color color, float length, float duration);
void DrawRandDown(const Ref<SceneObject>& object, Color color, float length, float duration);

} // namespace DebugLineDrawer
