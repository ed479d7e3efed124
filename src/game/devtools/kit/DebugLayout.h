#pragma once

#include "engine/base/Geometry.h"
#include "game/Engine.h"

#include <optional>

/// Where a debug panel draws its parts, given for a screen of 1920 x 1080 and scaled to the screen in use.
class DebugLayout {
public:
    static constexpr Vector2 REFERENCE_SCREEN{1920, 1080};

    DebugLayout() = default;
    DebugLayout(std::optional<Rect> mainButton, Rect mainPanel, Vector2 buttonSize, Vector2 space, int fontSize,
                std::optional<Rect> photonPanel = std::nullopt);

    void Describe(Fields& field);

    static Vector2 Scale();
    static Rect GetRect(const Rect& rect);
    static Vector2 GetSize(Vector2 size);
    static float GetX(float x);
    static float GetY(float y);

    /// None where the layout has no such part.
    std::optional<Rect> MainButton() const;
    Rect MainPanel() const { return GetRect(mainPanel); }
    std::optional<Rect> PhotonPanel() const;
    Vector2 DefaultButtonSize() const { return GetSize(buttonSize); }
    Vector2 DefaultSpace() const { return GetSize(space); }
    int FontSize() const { return fontSize; }

    /// The first button: at the main panel's corner plus the space.
    Rect GetStartRectButton() const;
    /// The button below that one.
    Rect GetNextRectButton(const Rect& rect) const;

private:
    std::optional<Rect> mainButton;
    Rect mainPanel;
    Vector2 buttonSize{};
    Vector2 space{};
    int fontSize = 20;
    std::optional<Rect> photonPanel;
};
