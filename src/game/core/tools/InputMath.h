#pragma once

#include "game/Engine.h"

namespace HelpTools {

/// The interface's native resolution; 0 until it is saved.
inline int NativeWidth = 0;
inline int NativeHeight = 0;

void SaveNativeResolution();

/// A distance on the screen in units of the interface.
Vector2 GetScreenRelPos(Vector2 delta);

/// Below 0.5 the input gets flatter near zero, and above it steeper.
float ApplySensitivity(float value, float sensitivity);

/// A rough power, a few per cent off. The feel of the controls is tuned to it, so it is not `std::pow`.
double PowerA(double a, double b);

bool Approximately(float a, float b, float tolerance = 0.000001f);
bool Approximately(double a, double b, double tolerance = 0.000001);

/// Compares the short way round, and leaves an angle within the limits as it is: 350 between -30 and 30 stays 350.
float ClampAngle(float value, float min, float max);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

} // namespace HelpTools
