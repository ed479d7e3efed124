#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

/// How a map editor draws a corner of the minimap. It does nothing in the game.
class MinimapCornerHighlight : public Component {
public:
    void Describe(Fields& field) override;

    bool drawRaysOnSelected = true;
    Color selectedColor = Color::FromBytes(255, 235, 4);
    Color normalColor = Color::CYAN;
    Color xRayColor = Color::RED;
    Color yRayColor = Color::GREEN;
    Color zRayColor = Color::BLUE;
    bool revertRays = false;
    float size = 1;
    bool drawSphereNotCube = true;
};
