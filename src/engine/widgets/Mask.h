#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

NAMED_ENUM(MaskKind,
           Hide,  // The widgets behind it do not show.
           Reveal // It cuts a hole into every dark layer.
);

/// An unseen rectangle that changes what shows behind it, for as long as it is enabled and active.
class Mask : public Widget {
public:
    Mask();
    void Describe(Fields& field) override;
    void Stretch(std::optional<float> width, std::optional<float> height) override;

    /// The enabled masks that reveal.
    static const std::vector<Mask*>& Holes();

protected:
    void OnEnable() override;
    void OnDisable() override;
    Rect UnscaledArea() const override { return AnchoredArea(size, anchor); }
    std::span<const Quad> Paint(QuadStyle& style, float pixelsPerUnit) override;

private:
    Vector2 size{100, 100};
    MaskKind kind = MaskKind::Hide;
};

} // namespace engine
