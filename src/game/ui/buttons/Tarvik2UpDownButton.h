/*
 * Holds separate up and down colours for sprites and labels, and repaints from them at start, on
 * enabling and on each press or release.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/widgets/Control.h"
#include "game/Engine.h"

#include <vector>

/// A button whose sprites and labels change colour while it is pressed.
class Tarvik2UpDownButton : public Control {
public:
    void Describe(Fields& field) override;

private:
    void OnStart() override { ApplyColors(); }
    void OnEnable() override;
    void OnDisable() override;

    void ApplyColors();

    std::vector<Ref<SceneObject>> objectsToChangeColor;
    Color upStateSpriteColor = Color::WHITE;
    Color downStateSpriteColor = Color::WHITE;
    Color upStateLabelColor = Color::WHITE;
    Color downStateLabelColor = Color::WHITE;
    // Kept from OnEnable, so that OnDisable unsubscribes from the same item.
    Ref<Touchable> source;
};
