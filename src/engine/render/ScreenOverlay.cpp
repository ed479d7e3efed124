/*
 * Keeps the paint function in a function-local static, created on first use, so it can be set even
 * while other files' globals are initialised.
 */
#include "engine/render/ScreenOverlay.h"

namespace engine {
namespace {

std::function<void(QuadBatch&)>& Painter()
{
    static std::function<void(QuadBatch&)> paint;
    return paint;
}

} // namespace

void ScreenOverlay::SetPainter(std::function<void(QuadBatch&)> paint)
{
    Painter() = std::move(paint);
}

bool ScreenOverlay::HasPainter()
{
    return static_cast<bool>(Painter());
}

void ScreenOverlay::Paint(QuadBatch& batch)
{
    if (Painter())
        Painter()(batch);
}

} // namespace engine
