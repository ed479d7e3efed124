#pragma once

#include <functional>

namespace engine {

class QuadBatch;

/// What is drawn over the pictures of all the cameras, in screen pixels from the bottom left, y up: the immediate-mode
/// interface of `engine/widgets/Gui.h`. Nothing is drawn while no one paints it.
namespace ScreenOverlay {

/// Called while a picture is painted, after the last camera. Null takes the painter away.
void SetPainter(std::function<void(QuadBatch&)> paint);
bool HasPainter();

/// For the drawing code.
void Paint(QuadBatch& batch);

} // namespace ScreenOverlay
} // namespace engine
