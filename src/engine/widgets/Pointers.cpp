/*
 * Turns raw touches and the mouse into presses, swipes, hovering and wheel turns for the widgets.
 * Each press is kept by finger from `Begin` through `Move` to `End`, and may pass from its item to
 * a scroll area on the way. The immediate-mode interface is asked first at each landing and wheel
 * turn. Items run handlers that may end presses or switch the input off, so the state is stored
 * before they are called and looked up again afterwards.
 */
#include "engine/widgets/Pointers.h"

#include "engine/input/InputFrame.h"
#include "engine/input/RawInput.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Gui.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Touchable.h"

namespace engine {

namespace {

constexpr int MOUSE = -1;
/// A press that lands within this many seconds of the last one on the same hit box continues its count.
constexpr double MULTI_CLICK_SECONDS = 0.5;

/// A pointer that is down on a hit box. Its item is none if nothing listens there, or once the item has let go.
struct Press {
    int finger = MOUSE;
    Vector2 start;
    Ref<HitBox> box;
    Ref<Touchable> item;
    Ref<ScrollArea> swiped;
    // False if the item keeps its pointer, and once a scroll area has taken the press over.
    bool maySwipe = true;
    PointerPress kind;
};

/// The last press that landed, which the next one may continue.
struct LastLanding {
    Ref<HitBox> box;
    double time = 0;
    int count = 0;
};

bool enabled = true;
bool multiTouch = true;
std::map<int, Press> presses;
Ref<Touchable> hovered;
LastLanding lastLanding;
/// While an item hears that its press ends.
const Press* ending = nullptr;

Ref<Touchable> ListenerOf(const Ref<HitBox>& box)
{
    const Ref<Touchable> item = box ? box->Object().Get<Touchable>() : nullptr;
    return item && item->IsActiveAndEnabled() ? item : nullptr;
}

/// Code may have released the item, and another finger may have pressed it since.
bool HoldsItem(const Press& press)
{
    return press.item && press.item->IsPressed() && press.item->FingerId() == press.finger;
}

/// The nearest scroll area on or above the box that passes a test.
Ref<ScrollArea> ScrollerOf(const HitBox& box, const std::function<bool(ScrollArea&)>& test)
{
    Ref<ScrollArea> area = box.Object().GetInParents<ScrollArea>();
    // An area that fails the test passes the request outwards, so an inner list that cannot scroll
    // leaves the wheel to the one around it.
    while (area && !test(*area))
        area = ScrollArea::Above(area->Object());
    return area;
}

void End(int finger, bool click)
{
    Gui::EndPress(finger, click);
    // The press leaves the map before any handler runs, so a handler that ends the same finger
    // again finds nothing. The extracted node keeps it alive until this function returns.
    const auto entry = presses.extract(finger);
    if (!entry)
        return;
    const Press& press = entry.mapped();
    if (press.swiped)
        press.swiped->EndSwipe(click);
    if (HoldsItem(press)) {
        ending = &press;
        // A press that became a swipe does not click, not even on the background item.
        press.item->EndPress(click && !press.swiped);
        ending = nullptr;
    }
}

int CountLanding(const Ref<HitBox>& box)
{
    const double now = Time::Real();
    // Each landing is timed from the one before: on one box, landings at 0, 0.4 and 0.8 seconds
    // count 1, 2 and 3, and one at 1.4 starts again at 1.
    const bool continues = box && lastLanding.box == box && now - lastLanding.time <= MULTI_CLICK_SECONDS;
    lastLanding = {box, now, continues ? lastLanding.count + 1 : 1};
    return lastLanding.count;
}

void Begin(int finger, Vector2 position)
{
    // A press still open for this finger is dropped without a click, since the map holds one for
    // each finger.
    End(finger, false);
    if (!multiTouch && std::ranges::any_of(presses, [](const auto& entry) { return HoldsItem(entry.second); }))
        return;
    // The immediate-mode interface is drawn over every widget.
    if (Gui::BeginPress(finger, position))
        return;

    const Ref<HitBox> box = HitBox::At(position);
    // Comes before the test for a box, so a press on empty space also takes the focus from a text
    // field. Only a press on the field's own item leaves it.
    if (const Ref<TextField> field = TextField::Focused(); field && field->Item() != ListenerOf(box))
        field->SetFocus(false);
    const Ref<Touchable> item = ListenerOf(box);
    // An item belongs to one finger at a time, so a second finger on it is ignored.
    if (!box || (item && item->IsPressed()))
        return;

    const PointerPress kind{.modifiers = RawInput::HeldModifiers(), .clickCount = CountLanding(box)};
    // Stored before `BeginPress`, so that a handler which ends the press finds it. A box without a
    // listener is stored too, as a swipe may start from it.
    presses[finger] = {finger, position, box, item, nullptr, !item || !item->keepsPointer, kind};
    if (const Ref<ScrollArea> area = box->Object().GetInParents<ScrollArea>())
        area->StopCoasting();
    if (item)
        item->BeginPress(finger, position);
}

/// Hands a press that has moved far enough over to the scroll area around it.
void TrySwipe(Press press, Vector2 position)
{
    // Measured from where the press began, and in interface units, so the distance needed does not
    // depend on the screen's resolution.
    const Vector2 from = InterfaceCamera::PointFromScreenFor(press.box->Object(), press.start);
    const Vector2 to = InterfaceCamera::PointFromScreenFor(press.box->Object(), position);
    const Ref<ScrollArea> area = ScrollerOf(*press.box, [&](ScrollArea& it) { return it.WouldSwipe(from, to); });
    if (!area)
        return;

    const Ref<Touchable> background = area->BackgroundItem();
    // The map gets the new state before the old item hears that it has lost the press. `press` is
    // a copy for that reason: the entry it came from is overwritten here.
    presses[press.finger] = {press.finger, press.start, press.box, background, area, false, press.kind};
    area->BeginSwipe(from);
    if (press.item != background && HoldsItem(press))
        press.item->EndPress(false);
    // The old item's handler may have ended the press, in which case the background must not be
    // pressed.
    if (background && !background->IsPressed() && presses.contains(press.finger))
        background->BeginPress(press.finger, position);
}

// Handlers may end any press, so it is looked up again after each of them.
void Move(int finger, Vector2 position)
{
    Gui::MovePress(finger, position);
    if (const auto found = presses.find(finger); found != presses.end()) {
        // An item that has let go of its press no longer starts a swipe, while a press that never
        // had an item may.
        if (const Press& press = found->second; press.maySwipe && press.box && (!press.item || HoldsItem(press)))
            TrySwipe(press, position);
    }
    const auto found = presses.find(finger);
    if (found == presses.end())
        return;

    const Press press = found->second;
    if (press.swiped)
        press.swiped->MoveSwipe(InterfaceCamera::PointFromScreenFor(press.swiped->Object(), position));
    // The second argument tells the item whether the pointer is still over it; during a swipe it
    // counts as over, wherever the finger is.
    if (HoldsItem(press))
        press.item->MovePress(position, press.swiped || ListenerOf(HitBox::At(position)) == press.item);
}

void Hover(const Ref<Touchable>& item)
{
    if (const Ref<Touchable> before = std::exchange(hovered, item); before && before != item)
        before->SetHovered(false);
    // Checked again because the handler of the item just left may have switched this one off.
    if (item && item->IsActiveAndEnabled())
        item->SetHovered(true);
}

void FollowMouse()
{
    if (!RawInput::MouseIsPointer()) {
        End(MOUSE, false);
        return Hover(nullptr);
    }

    const Vector2 position = RawInput::MousePosition();
    if (RawInput::WasPressed(MouseButton::Left))
        Begin(MOUSE, position);
    else
        Move(MOUSE, position);
    // Follows `Begin` in the same frame, so a press already released by the time the devices are
    // read still gives a click.
    if (!RawInput::IsHeld(MouseButton::Left))
        End(MOUSE, true);
    // The immediate-mode interface counts y from the top here: on a screen 1080 high, 1000 becomes
    // 80.
    const bool overImmediate = Gui::TakerAt({position.x, Screen::Size().y - position.y}).has_value();
    Hover(enabled && !overImmediate ? ListenerOf(HitBox::At(position)) : nullptr);
}

void FollowWheel()
{
    const float notches = RawInput::Wheel().y - RawInput::Wheel().x;
    if (notches != 0 && !RawInput::IsCursorLocked() && Gui::TurnWheel(RawInput::MousePosition(), notches))
        return;
    const Ref<HitBox> box =
        notches == 0 || RawInput::IsCursorLocked() ? nullptr : HitBox::At(RawInput::MousePosition());
    if (const Ref<ScrollArea> area = box ? ScrollerOf(*box, &ScrollArea::CanScroll) : nullptr)
        area->TurnWheel(notches);
}

void FollowTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began)
        return Begin(touch.fingerId, touch.position);
    Move(touch.fingerId, touch.position);
    // A touch that is over without having ended normally releases its item without a click.
    if (touch.IsOver())
        End(touch.fingerId, touch.phase == TouchPhase::Ended);
}

void Update()
{
    for (const Touch& touch : RawInput::Touches()) {
        if (enabled)
            FollowTouch(touch);
    }
    // `enabled` is read anew before each step, because a handler in the step before may have
    // switched the input off, and no new press may then begin.
    if (enabled)
        FollowMouse();
    if (enabled) {
        FollowWheel();
        Pointers::Updated()();
    }
}

[[maybe_unused]] const bool listens = (InputFrame::DevicesRead() += &Update, true);

} // namespace

bool Pointers::IsEnabled()
{
    return enabled;
}

void Pointers::SetEnabled(bool value)
{
    enabled = value;
    // Starts from the first entry each time, as handlers may remove others. It stops early if one
    // of them switches the input on again.
    while (!enabled && !presses.empty())
        End(presses.begin()->first, false);
    if (!enabled)
        Hover(nullptr);
}

bool Pointers::IsMultiTouch()
{
    return multiTouch;
}

void Pointers::SetMultiTouch(bool on)
{
    multiTouch = on;
}

Event<>& Pointers::Updated()
{
    static Event<> updated;
    return updated;
}

std::optional<PointerPress> Pointers::EndingPress(const Touchable& item)
{
    // `ending` is set only while `End` calls the item, so a click raised by code at another time
    // finds none.
    if (ending && ending->item.Get() == &item)
        return ending->kind;
    return std::nullopt;
}

float Pointers::FrameTime()
{
    return Time::UncappedDelta();
}

} // namespace engine
