/*
 * Converts a layout written in reference units to the screen in use. The fields stay unscaled, and
 * the scale is worked out from `Screen::Size()` at each call, so a change of resolution shows in
 * the next rectangle asked for.
 */
#include "game/devtools/kit/DebugLayout.h"

#include "engine/content/Fields.h"
#include "engine/render/Screen.h"

DebugLayout::DebugLayout(std::optional<Rect> mainButton, Rect mainPanel, Vector2 buttonSize, Vector2 space,
                         int fontSize, std::optional<Rect> photonPanel)
    : mainButton(mainButton),
      mainPanel(mainPanel),
      buttonSize(buttonSize),
      space(space),
      fontSize(fontSize),
      photonPanel(photonPanel)
{
}

void DebugLayout::Describe(Fields& field)
{
    field("mainButton", mainButton);
    field("mainPanel", mainPanel);
    field("buttonSize", buttonSize);
    field("space", space);
    field("fontSize", fontSize);
    field("photonPanel", photonPanel);
}

Vector2 DebugLayout::Scale()
{
    return Screen::Size() / REFERENCE_SCREEN;
}

Rect DebugLayout::GetRect(const Rect& rect)
{
    // The axes scale separately: on a 960 x 1080 screen x and width are halved while y and height
    // stay, so shapes can be stretched.
    return {GetX(rect.x), GetY(rect.y), GetX(rect.width), GetY(rect.height)};
}

Vector2 DebugLayout::GetSize(Vector2 size)
{
    return size * Scale();
}

float DebugLayout::GetX(float x)
{
    return x * Scale().x;
}

float DebugLayout::GetY(float y)
{
    return y * Scale().y;
}

std::optional<Rect> DebugLayout::MainButton() const
{
    return mainButton ? std::optional(GetRect(*mainButton)) : std::nullopt;
}

std::optional<Rect> DebugLayout::PhotonPanel() const
{
    return photonPanel ? std::optional(GetRect(*photonPanel)) : std::nullopt;
}

Rect DebugLayout::GetStartRectButton() const
{
    // The sum is made in reference units and scaled once, at the end.
    return GetRect({mainPanel.x + space.x, mainPanel.y + space.y, buttonSize.x, buttonSize.y});
}

Rect DebugLayout::GetNextRectButton(const Rect& rect) const
{
    // `rect` is already in screen units, so only the step is scaled. With a button height of 40
    // and a space of 10, a 960 x 540 screen moves it down by 25.
    return {rect.x, rect.y + GetY(space.y + buttonSize.y), rect.width, rect.height};
}
