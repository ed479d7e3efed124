#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

class QuadBatch;

/// Lines that the main camera shows over the scene, as an aid in development.
namespace DebugLines {

/// It stays for that much game time, and at least for this frame.
void Draw(Vector3 from, Vector3 to, Color color = Color::WHITE, float seconds = 0);
int Count();

// For the drawing code.
void AddQuads(QuadBatch& batch);

} // namespace DebugLines
} // namespace engine
