#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

namespace engine {
class FillBar;
class Label;
class Sprite;
} // namespace engine

/// A parameter's present value as a fill, and the change that a purchase would bring as a coloured piece and a number.
/// Set the four values, then call `Calculate`. Its object also carries the `FillBar`.
class DeltaProgressBar : public Component {
public:
    void Describe(Fields& field) override;

    void Calculate();

    float DeltaValue() const { return secondaryValue - primaryValue; }
    /// The colours of a rise and of a fall.
    Color PositiveDeltaColor() const { return isInverse ? negativeDeltaColor : positiveDeltaColor; }
    Color NegativeDeltaColor() const { return isInverse ? positiveDeltaColor : negativeDeltaColor; }

    float maxValue = 0;
    float primaryValue = 0;
    float secondaryValue = 0; ///< After the change.
    bool isInverse = false;   ///< A rise is bad, as with a reload time.

private:
    void OnWake() override;

    void PlaceDelta();

    Color positiveDeltaColor = Color::GREEN;
    Color negativeDeltaColor = Color::RED;
    Ref<Sprite> deltaSprite;
    Ref<Label> lblValue;
    Ref<Label> lblDelta;
    bool isVertical = false;
    Ref<FillBar> backgroundScrollbar;
    Ref<Sprite> backgroundBarSprite;
};
