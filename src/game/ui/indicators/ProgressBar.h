#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <string_view>

namespace engine {
class Sprite;
} // namespace engine

class IProgressBar {
public:
    virtual ~IProgressBar() = default;

    virtual float Percentage() const = 0;
    virtual void SetPercentage(float value) = 0;
};

/// Shows a fraction from 0 to 1 by the length of its filler, which is hidden at 0.
class ProgressBar : public Component, public IProgressBar {
public:
    void Describe(Fields& field) override;

    void Init();
    float Percentage() const override { return percentage; }
    void SetPercentage(float value) override;
    void Refill();

    float FillerWidth() const;
    /// Where the filler ends, in its parent's space: with its soft end, and without.
    float FillerEdge() const;
    float FillerEdgeCorrected() const;

    void SetBarColor(Color color);
    /// An empty name is ignored.
    void SetBarSprite(std::string_view name);
    void SetBGColor(Color color);

private:
    void OnStart() override { Init(); }

    Ref<Sprite> UsedFiller() const;
    void ClipFiller();
    void ResizeFiller();

    Ref<Sprite> bg;
    Ref<Sprite> fillerSliced;
    Ref<Sprite> fillerTiled; ///< Shown and coloured in place of the sliced one, which is still the one resized.
    Ref<Sprite> fillerClipped;
    float minFillerLength = 0;
    float fullSize = 0;
    float leftGradientBorder = 0;
    float rightGradientBorder = 0;
    bool isVertical = false;

    float percentage = 0;
    float scaledFullSize = 0;
    float clearSize = 0; ///< The scaled full size without the soft ends.
    bool isInited = false;
};
