#pragma once

#include "game/Engine.h"

namespace engine {
class Sprite;
}

NAMED_ENUM(ArcEndValueEnum, Angle, Progress);

/// A ring segment that shows a crew's training. Angles are degrees on the screen, 0 at the right and -90 at the top,
/// growing clockwise. With `Progress` the end is the start plus the value times a full turn. The ring's `Fill` sprite
/// shows the part from the start clockwise to the end, its `Background` the rest.
class Arc : public Component {
public:
    void Describe(Fields& field) override;

    float ArcStartAngle() const { return startAngle; }
    void SetArcStartAngle(float value);
    float ArcEndValue() const { return endValue; }
    void SetArcEndValue(float value);
    ArcEndValueEnum ArcEndValueType() const { return endValueType; }
    void SetArcEndValueType(ArcEndValueEnum value);

    /// Takes "--arc-width", "--arc-fill-color" and "--arc-background-color" from the style, keeping what it lacks.
    void OnCustomStyleResolved(const Value& style);

    /// In degrees on the screen.
    float EndAngle() const;
    /// Of the ring's centre line, for a content area of this size.
    float Radius(Vector2 content) const;
    float ArcWidth() const { return arcWidth; }
    Color FillColor() const { return fillColor; }
    Color BackgroundColor() const { return backgroundColor; }

    /// Asked once for every change that shows.
    int RepaintRequests() const { return repaints; }
    void MarkDirtyRepaint();

private:
    void OnWake() override;
    void Paint();

    Ref<engine::Sprite> fill;
    Ref<engine::Sprite> background;
    Value style;
    float startAngle = 0;
    float endValue = 360;
    ArcEndValueEnum endValueType = ArcEndValueEnum::Progress;
    float arcWidth = 1;
    Color fillColor = Color::WHITE;
    Color backgroundColor{0.5f, 0.5f, 0.5f, 1};
    int repaints = 0;
};
