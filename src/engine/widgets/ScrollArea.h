#pragma once

#include "engine/widgets/Sizable.h"
#include "engine/widgets/Touchable.h"

namespace engine {

class Slider;

/// A window onto content that is longer than it. Its origin is its top left corner, where the content's origin lies
/// at value 0; so items are placed at positive x and negative y.
class ScrollArea : public Sized {
public:
    ScrollArea();
    void Describe(Fields& field) override;

    bool IsVertical() const { return vertical; }

    /// From 0 (left or top) to 1. Setting it moves the content at once and ends any coasting.
    float Value() const { return value; }
    void SetValue(float fraction);

    Ref<SceneObject> Content() const { return content; }
    /// What clips the content, if not the area itself.
    Ref<SceneObject> Window() const { return window; }
    void SetContent(const Ref<SceneObject>& container);

    /// The area measures its content by itself until a length is set. What is in view stays in view.
    float ContentLength() const { return givenLength.value_or(measuredLength); }
    void SetContentLength(float length);
    /// How far the active content reaches from its origin.
    float MeasureContentLength() const;

    float VisibleLength() const;
    void SetVisibleLength(float length);

    /// It is pressed during a swipe, and releasing it ends the swipe.
    Ref<Touchable> BackgroundItem();
    /// Hidden while all the content is in view.
    Ref<Slider> GetSlider() const { return slider; }

    bool IsSwiping() const { return isSwiping; }
    bool AllowsSwipes() const { return allowsSwipes; }
    void SetAllowsSwipes(bool allows);

    /// Whenever the value really changes, also from code.
    Event<Ref<ScrollArea>> changed;
    Event<Ref<ScrollArea>> contentLengthChanged;

    /// The nearest scroll area above an object.
    static Ref<ScrollArea> Above(const SceneObject& object);
    /// The part of the world in which this area and those above it let a descendant show; none if they don't clip it.
    std::optional<Rect> WindowFor(const SceneObject& descendant) const;
    /// Ends the window at the world's `top` for all of the content but `footer` and what lies within it, which keep the
    /// whole window: a footer that stands in front of the content scrolling behind it. None ends that.
    void SetFooter(const Ref<SceneObject>& footer, float top = 0);

    // For `Pointers`. Points are in the world.
    bool CanScroll() const { return IsActiveAndEnabled() && Range() > 0; }
    bool WouldSwipe(Vector2 from, Vector2 to) const;
    void BeginSwipe(Vector2 point);
    void MoveSwipe(Vector2 point);
    void EndSwipe(bool coast);
    void StopCoasting() { speed = 0; }
    void TurnWheel(float notches);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRearranged() override;
    void OnResized() override { FitRange(); }

private:
    void OnLateUpdate() override;
    float Range() const;
    /// Grows in the direction in which the content moves as the value grows.
    float Along(Vector2 worldPoint) const;
    void Scroll(float fraction);
    void ScrollBy(float distance);
    void Measure();
    void OnLengthSet(float before);
    void OnBackgroundReleased() { EndSwipe(false); }
    void FitRange();
    void OnSliderChanged();

    Ref<SceneObject> content;
    Ref<Touchable> background;
    Ref<Slider> slider;
    Ref<SceneObject> window; ///< If given, its rectangle clips the content in place of the area's own.
    Ref<ScrollArea> outer;
    Ref<SceneObject> footer;
    float footerTop = 0;
    MethodLink onChange;
    bool vertical = true;
    bool allowsSwipes = true;
    std::optional<float> givenLength;
    float measuredLength = 0;
    float padding = 0; ///< Added to the measured length.
    float shownOffset = 0;
    float value = 0;
    float fittedRange = 0;
    float swipePoint = 0;
    float speed = 0;
    bool isSwiping = false;
};

} // namespace engine
