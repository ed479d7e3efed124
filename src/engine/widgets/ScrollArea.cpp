/*
 * Turns a value from 0 to 1 into a position of the content, over a range that is the content's
 * length less the visible length. Values set from code, the slider, swipes, the wheel and coasting
 * all end in Scroll, which moves the content, then sets the slider, then raises the event. Each
 * late update measures the content first and coasts afterwards; a changed length or size goes
 * through FitRange, which adapts the value to the new range.
 */
#include "engine/widgets/ScrollArea.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Stack.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(ScrollArea);

namespace {

constexpr float SWIPE_THRESHOLD = 18;
constexpr float WHEEL_STEP = 120;
/// Coasting loses this part of its speed a second, as a rate, and ends below the least speed.
constexpr float FRICTION = 4;
constexpr float LEAST_SPEED = 20;

} // namespace

ScrollArea::ScrollArea()
{
    anchor = Anchor::TopLeft;
}

void ScrollArea::Describe(Fields& field)
{
    field("size", size);
    field("vertical", vertical);
    field("content", content);
    field("contentLength", givenLength);
    field("padding", padding);
    field("value", value);
    field("background", background);
    field("slider", slider);
    field("window", window);
    field("allowsSwipes", allowsSwipes);
    field("onChange", onChange);
}

void ScrollArea::OnWake()
{
    BackgroundItem()->released += BIND(OnBackgroundReleased);
    if (slider)
        slider->changed += BIND(OnSliderChanged);
    FitRange();
}

void ScrollArea::OnEnable()
{
    WatchObject();
    OnRearranged();
}

void ScrollArea::OnDisable()
{
    EndSwipe(false);
    StopCoasting();
}

void ScrollArea::OnRearranged()
{
    outer = Above(Object());
}

Ref<Touchable> ScrollArea::BackgroundItem()
{
    if (!background)
        background = Object().GetOrAdd<Touchable>();
    return background;
}

Ref<ScrollArea> ScrollArea::Above(const SceneObject& object)
{
    return object.Parent() ? object.Parent()->GetInParents<ScrollArea>() : nullptr;
}

std::optional<Rect> ScrollArea::WindowFor(const SceneObject& descendant) const
{
    // The outer areas are asked first, as their clip holds even for a descendant that is not in
    // this area's content.
    const auto around = outer ? outer->WindowFor(descendant) : std::nullopt;
    if (!content || !descendant.IsWithin(*content))
        return around;
    Rect own = Flatten(window ? AreaToWorld(*window, AreaOf(*window).value_or(Rect())) : WorldBounds());
    // Example: a window from y -300 to 0 with a footer top of -250 leaves -250 to 0; a top above
    // the window leaves it no height.
    if (footer && !descendant.IsWithin(*footer) && own.y < footerTop)
        own = Rect::FromMinMax({own.x, std::min(footerTop, own.Max().y)}, own.Max());
    return around ? around->Intersection(own) : own;
}

void ScrollArea::SetFooter(const Ref<SceneObject>& object, float top)
{
    footer = object;
    footerTop = top;
}

void ScrollArea::SetValue(float fraction)
{
    StopCoasting();
    // Measure can raise events whose listeners destroy this area, so the reference is tested
    // before going on.
    const Ref<ScrollArea> self = this;
    Measure();
    if (self)
        Scroll(fraction);
}

void ScrollArea::Scroll(float fraction)
{
    fraction = std::isnan(fraction) ? 0 : Clamp01(fraction);
    const bool isNew = std::exchange(value, fraction) != fraction;

    // Content that fits is left where its owner has put it, which may be the middle.
    const float offset = value * Range();
    // The exchange stands first so that shownOffset is updated in either case. Content that has
    // just come to fit goes back to offset 0 once and is then left alone.
    if (content && (offset != std::exchange(shownOffset, offset) || Range() > 0)) {
        Vector3 position = content->LocalPosition();
        position[vertical] = vertical ? offset : -offset;
        content->SetLocalPosition(position);
    }
    if (slider)
        slider->SetValue(value);
    if (isNew)
        RaiseWithBound(*this, changed, onChange);
}

void ScrollArea::ScrollBy(float distance)
{
    if (Range() > 0)
        Scroll(value + distance / Range());
}

void ScrollArea::OnSliderChanged()
{
    // Scroll sets the slider too, and its event leads back here; the equal value ends that round.
    if (slider->Value() != value)
        SetValue(slider->Value());
}

void ScrollArea::SetContent(const Ref<SceneObject>& container)
{
    content = container;
    // No real offset is negative, so the next Scroll places the new content even at offset 0.
    shownOffset = -1;
    SetValue(value);
}

void ScrollArea::SetContentLength(float length)
{
    const float before = ContentLength();
    givenLength = length;
    OnLengthSet(before);
}

void ScrollArea::Measure()
{
    if (givenLength)
        return;
    // Moving the content changes the last digits of what is measured.
    constexpr float NOTICEABLE = 0.05f;
    if (const float length = MeasureContentLength(); std::abs(length - measuredLength) > NOTICEABLE)
        OnLengthSet(std::exchange(measuredLength, length));
}

void ScrollArea::OnLengthSet(float before)
{
    if (ContentLength() == before)
        return;
    const Ref<ScrollArea> self = this;
    FitRange();
    if (self)
        contentLengthChanged(this);
}

float ScrollArea::MeasureContentLength() const
{
    if (const Ref<Stack> stack = content ? content->Get<Stack>() : nullptr; stack && stack->IsEnabled())
        stack->Arrange();
    const auto area = content ? AreaInParent(*content) : std::nullopt;
    if (!area)
        return 0;
    const Vector3 origin = content->LocalPosition();
    // Both are in the parent's space, so the scroll offset cancels out: an origin at y 100 and a
    // lower edge at -500 give 600.
    return std::max(vertical ? origin.y - area->y : area->Max().x - origin.x, 0.f) + padding;
}

float ScrollArea::VisibleLength() const
{
    return Size()[vertical];
}

void ScrollArea::SetVisibleLength(float length)
{
    SetSize(vertical ? Vector2(Size().x, length) : Vector2(length, Size().y));
}

float ScrollArea::Range() const
{
    return std::max(ContentLength() - VisibleLength(), 0.f);
}

void ScrollArea::FitRange()
{
    const float range = Range();
    const float before = std::exchange(fittedRange, range);
    if (slider) {
        slider->Object().SetActive(range > 0);
        if (range > 0)
            slider->SetThumbShare(VisibleLength() / ContentLength());
    }
    // Keeps the distance scrolled, not the fraction: value 0.5 of a range of 400 becomes 0.25 of
    // 800, both 200.
    Scroll(before > 0 && range > 0 ? value * before / range : value);
}

void ScrollArea::SetAllowsSwipes(bool allows)
{
    allowsSwipes = allows;
    if (!allows) {
        EndSwipe(false);
        StopCoasting();
    }
}

float ScrollArea::Along(Vector2 worldPoint) const
{
    const Vector3 point = Object().PointToLocal({worldPoint, Object().Position().z});
    return vertical ? point.y : -point.x;
}

bool ScrollArea::WouldSwipe(Vector2 from, Vector2 to) const
{
    return allowsSwipes && !isSwiping && CanScroll() && std::abs((to - from)[vertical]) > SWIPE_THRESHOLD;
}

void ScrollArea::BeginSwipe(Vector2 point)
{
    isSwiping = true;
    swipePoint = Along(point);
    speed = 0;
}

void ScrollArea::MoveSwipe(Vector2 point)
{
    if (!isSwiping)
        return;
    const float distance = Along(point) - swipePoint;
    swipePoint += distance;
    // Blends in 40 percent of the latest speed to even out jerks: from rest, 10 units in 0.02
    // seconds give 200, not 500. A frame time of 0 would divide by zero.
    if (Pointers::FrameTime() > 0)
        speed = Lerp(speed, distance / Pointers::FrameTime(), 0.4f);
    ScrollBy(distance);
}

void ScrollArea::EndSwipe(bool coast)
{
    // A coasting swipe keeps its speed, which OnLateUpdate then uses up.
    if (std::exchange(isSwiping, false) && !coast)
        speed = 0;
}

void ScrollArea::TurnWheel(float notches)
{
    StopCoasting();
    ScrollBy(-notches * WHEEL_STEP);
}

void ScrollArea::OnLateUpdate()
{
    const Ref<ScrollArea> self = this;
    Measure();
    if (!self || isSwiping || speed == 0)
        return;

    const float distance = speed * Pointers::FrameTime();
    // The exponential makes the slowing independent of the frame rate.
    speed *= std::exp(-FRICTION * Pointers::FrameTime());
    // At the end it moves towards, coasting would change nothing, so it stops there.
    if (std::abs(speed) < LEAST_SPEED || value == (speed > 0 ? 1 : 0))
        speed = 0;
    ScrollBy(distance);
}

} // namespace engine
