#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// Dims the whole screen but for the masks that reveal. It takes no touches unless its object has a hit box.
class DarkLayer : public Widget {
public:
    void Stretch(std::optional<float>, std::optional<float>) override {}

protected:
    Rect UnscaledArea() const override;
    Color DefaultColor() const override;
    std::span<const Quad> Paint(QuadStyle& style, float pixelsPerUnit) override;
};

} // namespace engine
