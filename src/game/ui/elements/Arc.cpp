/*
 * Shows the arc as a round fill on one sprite over a background sprite. Setters that bring a real
 * change go through MarkDirtyRepaint, which counts the request and paints at once.
 */
#include "game/ui/elements/Arc.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Arc);

namespace {

constexpr float FULL_TURN = 360;
/// Where a round fill starts, in the arc's angles.
constexpr float FILL_START = -90;

} // namespace

void Arc::Describe(Fields& field)
{
    field.Required("fill", fill);
    field.Required("background", background);
    field("arc-start-angle", startAngle);
    field("arc-end-value-type", endValueType);
    field("arc-end-value", endValue);
    field("style", style);
}

void Arc::OnWake()
{
    if (!style.IsNull())
        OnCustomStyleResolved(style);
    // Paints also when there is no style or it holds none of the known keys; this call is not
    // counted.
    Paint();
}

void Arc::SetArcStartAngle(float value)
{
    if (Approximately(value, startAngle))
        return;
    startAngle = value;
    MarkDirtyRepaint();
}

void Arc::SetArcEndValue(float value)
{
    if (Approximately(value, endValue))
        return;
    endValue = value;
    MarkDirtyRepaint();
}

void Arc::SetArcEndValueType(ArcEndValueEnum value)
{
    if (value == endValueType)
        return;
    endValueType = value;
    MarkDirtyRepaint();
}

void Arc::OnCustomStyleResolved(const Value& resolved)
{
    bool found = false;
    if (const Value* width = resolved.Find("--arc-width")) {
        arcWidth = width->FloatOr(arcWidth);
        found = true;
    }
    const auto readColor = [&](const char* key, Color& color) {
        if (const Value* text = resolved.Find(key)) {
            // Text that does not parse keeps the present colour, but still leads to a repaint.
            color = Color::Parse(text->ToString()).value_or(color);
            found = true;
        }
    };
    readColor("--arc-fill-color", fillColor);
    readColor("--arc-background-color", backgroundColor);
    if (found)
        MarkDirtyRepaint();
}

float Arc::EndAngle() const
{
    // With Progress, a start of -90 and a value of 0.25 end at 0; with Angle the value is the end
    // itself.
    return endValueType == ArcEndValueEnum::Progress ? startAngle + endValue * FULL_TURN : endValue;
}

float Arc::Radius(Vector2 content) const
{
    // Half the stroke lies outside the centre line: an area of 100 by 80 with width 10 gives 40 -
    // 5 = 35.
    return std::min(content.x, content.y) / 2 - arcWidth / 2;
}

void Arc::MarkDirtyRepaint()
{
    ++repaints;
    Paint();
}

// The fill's own start is at the top, so a start angle of 0 rotates it by -90 degrees, clockwise
// to the right.
void Arc::Paint()
{
    if (!fill || !background)
        return;
    // An end before the start shows nothing, and more than a full turn shows a full ring.
    const float sweep = std::clamp((EndAngle() - startAngle) / FULL_TURN, 0.f, 1.f);
    fill->SetFillDirection(engine::FillDirection::Clockwise);
    fill->SetFillAmount(sweep);
    fill->SetColor(fillColor);
    background->SetColor(backgroundColor);
    // Screen angles grow clockwise, and the world's y points up.
    fill->Object().SetLocalRotation(glm::angleAxis(glm::radians(FILL_START - startAngle), Vector3(0, 0, 1)));
}
