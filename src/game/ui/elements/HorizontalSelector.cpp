/*
 * Moves a scroll view toward scrollOffset, a pending target that a chosen item or a mouse drag
 * sets and the Animate loop approaches in steps. CurrentOffset turns the view's value into an
 * offset, and SetOffset does the reverse. Changes of the view come to OnScrollerValue, which pulls
 * it back within Limit. Initialize must run before Enable, which uses the stored view; after
 * Disable has cancelled the loop, only another Initialize starts it again.
 */
#include "game/ui/elements/HorizontalSelector.h"

#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/input/RawInput.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

using namespace engine;

HorizontalSelector& HorizontalSelector::Initialize(const Ref<ScrollArea>& view)
{
    scrollView = view;
    // A new source is needed because Disable leaves the old one cancelled.
    tokenSource = CancelSource();
    animation = Animate(tokenSource.Token());
    return *this;
}

void HorizontalSelector::Enable()
{
    scrollView->changed += BIND(OnScrollerValue);
    // Handheld devices keep the view's own swipes, and a mouse already being followed is not bound
    // twice.
    if (Device::IsHandheld() || followsMouse)
        return;
    followsMouse = true;
    scrollView->SetAllowsSwipes(false);
    Pointers::Updated() += BIND(FollowMouse);
}

void HorizontalSelector::Disable()
{
    isMouseDown = false;
    // A drag or glide under way is dropped, so nothing old resumes later.
    scrollOffset.reset();
    if (scrollView)
        scrollView->changed -= BIND(OnScrollerValue);
    tokenSource.Cancel();
    Subscribe(false);
    if (std::exchange(followsMouse, false)) {
        Pointers::Updated() -= BIND(FollowMouse);
        if (scrollView)
            scrollView->SetAllowsSwipes(true);
    }
}

void HorizontalSelector::Subscribe(bool listens)
{
    if (!scrollView || !scrollView->Content())
        return;
    for (const Ref<SceneObject>& child : scrollView->Content()->Children()) {
        if (const Ref<ToggleButton> button = child->Get<ToggleButton>()) {
            // Taken off first, so that listening again does not bind the handler twice.
            button->changed -= BIND(OnItemValue);
            if (listens)
                button->changed += BIND(OnItemValue);
        }
    }
}

Ref<ToggleButton> HorizontalSelector::AddItem(std::string_view itemTemplate)
{
    const Ref<SceneObject> content = scrollView->Content();
    const Ref<SceneObject> original = Resources::LoadTemplate(itemTemplate);
    original->Copy({.parent = content})->SetName(original->Name());
    // The copy was just added as the content's last child.
    const Ref<ToggleButton> button = content->Child(content->ChildCount() - 1)->Get<ToggleButton>();
    button->changed += BIND(OnItemValue);
    if (!firstItem)
        firstItem = button;
    lastItem = button;
    return button;
}

void HorizontalSelector::Select(int index)
{
    // Only turns the button on; aligning and SelectedEvent are left to OnItemValue. The index must
    // be that of a child with a ToggleButton.
    scrollView->Content()->Child(index)->Get<ToggleButton>()->SetOn(true);
}

// The frame of the bounds.

float HorizontalSelector::ViewWidth() const
{
    return scrollView->VisibleLength();
}

float HorizontalSelector::Width(const SceneObject& item) const
{
    const Ref<Widget> face = item.Get<Widget>();
    return face ? face->WorldBounds().size.x : 0;
}

float HorizontalSelector::LeftEdge(const SceneObject& item) const
{
    const Ref<Widget> face = item.Get<Widget>();
    // An object without a widget is measured from its position, since it has no bounds.
    return (face ? face->WorldBounds().Min().x : item.Position().x) - scrollView->WorldBounds().Min().x;
}

float HorizontalSelector::OffsetOf(const SceneObject& item, float ratio) const
{
    // How much further to scroll to place the item. In a view 100 wide, an item 20 wide with its
    // left edge at 70 and ratio 0.5 gives 70 - 40 = 30.
    return LeftEdge(item) - (ViewWidth() - Width(item)) * ratio;
}

float HorizontalSelector::CurrentOffset() const
{
    // Content 300 long in a view of 100 has a range of 200, so a value of 0.5 is an offset of 100;
    // shorter content gives 0.
    const float range = std::max(scrollView->ContentLength() - ViewWidth(), 0.f);
    return scrollView->Value() * range;
}

float HorizontalSelector::LeftBound() const
{
    // Negative while the first item is narrower than the view: -40 for widths 20 and 100 at ratio
    // 0.5.
    return firstItem ? -(ViewWidth() - Width(firstItem->Object())) * leftBoundRatio : 0;
}

float HorizontalSelector::Limit(float wanted) const
{
    if (wanted < LeftBound())
        return LeftBound();
    if (lastItem) {
        // OffsetOf is relative to the present scroll position, so that position is added to get an
        // offset from the start.
        const float right = CurrentOffset() + OffsetOf(lastItem->Object(), rightBoundRatio);
        if (wanted > right)
            return right;
    }
    return wanted;
}

void HorizontalSelector::SetOffset(float offset)
{
    // Content no longer than the view leaves no range to divide by, and the value is then 0.
    const float range = scrollView->ContentLength() - ViewWidth();
    // The view itself never scrolls past its ends; the bounds keep the offset within what it can show.
    scrollView->SetValue(range > 0 ? std::clamp(offset / range, 0.f, 1.f) : 0.f);
}

// Scrolling.

void HorizontalSelector::OnScrollerValue(const Ref<ScrollArea>&)
{
    // The limiting change comes back through here, and only clears the flag.
    if (isSkipScrollHandler) {
        isSkipScrollHandler = false;
        return;
    }
    isSkipScrollHandler = true;
    const float before = scrollView->Value();
    SetOffset(Limit(CurrentOffset()));
    // If the limit changed nothing, no further change comes to clear the flag, and the next real
    // scroll would be skipped.
    if (scrollView->Value() == before)
        isSkipScrollHandler = false;
}

void HorizontalSelector::OnItemValue(const Ref<ToggleButton>& button)
{
    // Buttons turned off in the loop below report here as well, and must not align or raise the
    // event.
    if (!button->IsOn())
        return;
    const Ref<SceneObject> content = scrollView->Content();
    int index = 0;
    for (const Ref<SceneObject>& child : content->Children()) {
        const Ref<ToggleButton> other = child->Get<ToggleButton>();
        if (other && other != button && other->IsOn())
            other->SetOn(false);
    }
    index = button->Object().SiblingIndex();
    // With animation on, this only sets the target, so SelectedEvent is raised before the glide
    // has finished.
    AlignTo(button->Object());
    SelectedEvent(index);
}

void HorizontalSelector::AlignTo(const SceneObject& item)
{
    const float target = Limit(CurrentOffset() + OffsetOf(item, alignRatio));
    if (isAnimationEnabled)
        scrollOffset = target;
    else
        SetOffset(target);
}

bool HorizontalSelector::WasTouched() const
{
    return RawInput::Wheel() != Vector2(0) || !RawInput::Touches().empty();
}

Task<> HorizontalSelector::Animate(CancelToken token)
{
    while (!token.IsCancelled()) {
        // A touch or the wheel takes over from a glide under way.
        if (WasTouched())
            scrollOffset.reset();
        if (scrollOffset) {
            const float current = CurrentOffset();
            // Each step covers a share of what is left: at speed 0.1, a way from 0 to 100 goes to
            // 10, then 19.
            const float next = current + (*scrollOffset - current) * std::clamp(speedAnimation, 0.f, 1.f);
            const float distance = next - *scrollOffset;
            // The distance is squared, so 0.5 means about 0.71 units. Without this jump to the
            // target, the shrinking steps would go on and on.
            if (distance * distance < minDeltaAnimation) {
                SetOffset(*scrollOffset);
                scrollOffset.reset();
            } else {
                SetOffset(next);
            }
        }
        co_await Seconds(delayAnimation / 1000, token);
    }
}

// Dragging with a mouse.

bool HorizontalSelector::IsOverView(Vector2 screenPoint) const
{
    const Ref<HitBox> box = HitBox::At(screenPoint);
    // The hit box may belong to an item deep inside the view, so its parents are searched too.
    for (Ref<SceneObject> object = box ? Ref<SceneObject>(&box->Object()) : nullptr; object;
         object = object->Parent()) {
        if (object.Get() == &scrollView->Object())
            return true;
    }
    return false;
}

void HorizontalSelector::FollowMouse()
{
    if (!scrollView || !RawInput::MouseIsPointer())
        return;
    const Vector2 pointer = RawInput::MousePosition();
    const float x = InterfaceCamera::PointFromScreenFor(scrollView->Object(), pointer).x;
    // Only a real move drags: a click that stays put leaves the alignment to the item it selects.
    if (RawInput::WasPressed(MouseButton::Left) && IsOverView(pointer))
        OnMouseDown(x);
    else if (isMouseDown && x != lastPointerX)
        OnMouseMove(x);
    lastPointerX = x;
    // Tests the held button and not the pointer's place, so letting go outside the view also ends
    // the drag.
    if (isMouseDown && !RawInput::IsHeld(MouseButton::Left))
        OnMouseUp(x);
}

void HorizontalSelector::OnMouseDown(float x)
{
    isMouseDown = true;
    isDragging = false;
    mouseDragStartX = x;
    scrollOffsetDragStartPosition = CurrentOffset();
}

void HorizontalSelector::OnMouseMove(float x)
{
    if (!isMouseDown)
        return;
    // Moving left scrolls forward: from offset 50, a move from x 10 to 4 asks for 56. The Animate
    // loop does the moving.
    scrollOffset = scrollOffsetDragStartPosition + (mouseDragStartX - x);
    isDragging = true;
}

void HorizontalSelector::OnMouseUp(float x)
{
    // The release throws the view further: the same move at drag speed 3 aims at 50 + 18 = 68,
    // within the limits. A click without a move keeps the target its item set.
    if (isDragging)
        scrollOffset = Limit(scrollOffsetDragStartPosition + (mouseDragStartX - x) * dragAnimationSpeed);
    isMouseDown = false;
    isDragging = false;
}
