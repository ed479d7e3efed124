#pragma once

#include "game/Engine.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The bar and the timer of a box that counts down.
struct CountdownBar {
    void Describe(Fields& field);
    /// Clamps to 0..1.
    void SetProgress(float value);

    Ref<Sprite> progressBar;
    Ref<Sprite> progressBarTeam; ///< The filler.
    Ref<Label> lblTimeRemain;
    float fullProgressWidth = 0; ///< Measured, unless content gives it.
    float minFillerLength = 0;
    float progress = 0;
};
