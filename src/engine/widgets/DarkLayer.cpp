/*
 * Paints the visible area in one colour, minus the rectangles of the revealing masks. Painting
 * starts from a single rectangle and cuts it by one hole after another, so each cut works on the
 * pieces that the last one left.
 */
#include "engine/widgets/DarkLayer.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Theme.h"

namespace engine {

REGISTER_COMPONENT(DarkLayer);

namespace {

/// What is left of the pieces around a hole.
std::vector<Rect> Cut(const std::vector<Rect>& pieces, const Rect& hole)
{
    std::vector<Rect> left;
    for (const Rect& piece : pieces) {
        if (!piece.Overlaps(hole)) {
            left.push_back(piece);
            continue;
        }
        const Vector2 low = piece.Min(), high = piece.Max();
        // The overlap of hole and piece. A piece from (0, 0) to (10, 10) with a hole from (4, 4)
        // to (6, 6) leaves strips of 10 by 4 below and above it, and of 4 by 2 to its left and
        // right.
        const Vector2 gapLow = glm::max(low, hole.Min()), gapHigh = glm::min(high, hole.Max());
        left.push_back(Rect::FromMinMax(low, {high.x, gapLow.y}));
        left.push_back(Rect::FromMinMax({low.x, gapHigh.y}, high));
        left.push_back(Rect::FromMinMax({low.x, gapLow.y}, {gapLow.x, gapHigh.y}));
        left.push_back(Rect::FromMinMax({gapHigh.x, gapLow.y}, {high.x, gapHigh.y}));
    }
    // A hole that reaches past an edge of the piece leaves nothing on that side.
    std::erase_if(left, [](const Rect& piece) { return piece.IsEmpty(); });
    return left;
}

} // namespace

Rect DarkLayer::UnscaledArea() const
{
    return AreaFromWorld(Object(), InterfaceCamera::VisibleExtentsFor(Object()));
}

Color DarkLayer::DefaultColor() const
{
    return Theme::ColorNamed("scrim");
}

std::span<const Quad> DarkLayer::Paint(QuadStyle& style, float)
{
    std::vector<Rect> pieces{UnscaledArea()};
    for (const Mask* hole : Mask::Holes())
        pieces = Cut(pieces, AreaFromWorld(Object(), Flatten(hole->WorldBounds())));

    quads.clear();
    for (const Rect& piece : pieces)
        quads.push_back(Quad::Upright(piece.Min(), piece.Max()));
    style.tint = GetColor();
    return quads;
}

} // namespace engine
