/*
 * Draws debug lines with a slightly random far end, so that repeated lines from one position fan
 * out. The up and down variants all end in `DrawRandInDirection`, and those that take an object
 * read its position at the time of the call.
 */
#include "game/core/tools/DebugLineDrawer.h"

#include "engine/base/Random.h"
#include "engine/render/DebugLines.h"

namespace DebugLineDrawer {

void DrawRandInDirection(Vector3 position, Vector3 direction, Color color, float length, float duration)
{
    const float jitter = length / 10;
    // Only x and z are scattered: a line of length 10 straight up ends up to 1 off on each, at its
    // exact height.
    const Vector3 scatter{Random::Range(-jitter, jitter), 0, Random::Range(-jitter, jitter)};
    DebugLines::Draw(position, position + direction * length + scatter, color, duration);
}

void DrawRandUp(Vector3 position, Color color, float length, float duration)
{
    DrawRandInDirection(position, Axis::UP, color, length, duration);
}

void DrawRandUp(const Ref<SceneObject>& object, Color color, float length, float duration)
{
    DrawRandUp(object->Position(), color, length, duration);
}

void DrawRandDown(Vector3 position, Color color, float length, float duration)
{
    DrawRandInDirection(position, Axis::DOWN, color, length, duration);
}

void DrawRandDown(const Ref<SceneObject>& object, Color color, float length, float duration)
{
    DrawRandDown(object->Position(), color, length, duration);
}

} // namespace DebugLineDrawer
