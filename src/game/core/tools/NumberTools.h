#pragma once

#include "engine/base/Geometry.h"
#include "game/Engine.h"

namespace MiscToolsCommon {

/// The nearest multiple of `step`; halves go down, and negative values towards zero. With `alwaysDown` and an even
/// step, an exact multiple gives the one below it: 40 with step 20 is 20. Rewards are balanced with that.
int Round(int value, int step, bool alwaysDown = false);

float InvertSign(float value);
bool Approximately(float a, float b, float tolerance = 0.000001f);

/// Only angles above 180 are brought round: 270 gives -90, but -270 stays.
float WrapAngle(float angle);

/// Degrees from `a` to `b`, positive when their cross product points along the normal.
float AngleSigned(Vector3 a, Vector3 b, Vector3 normal);

bool IsPointInsideSphere(Vector3 point, Vector3 center, float radius);
Bounds SumBounds(Bounds first, const Bounds& second);

} // namespace MiscToolsCommon
