#include "game/ui/panels/ScrollableVerticalPanel.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Widget.h"
#include "game/ui/layout/Placing.h"
#include "game/ui/panels/PanelButton.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(ScrollableVerticalPanel);

namespace {

/// The order of the buttons comes from a stream of the program's seed to itself: the column aligns again whenever a
/// button shows or hides, as answers come in, and that must not change what a battle draws.
constexpr std::uint64_t ORDER_STREAM = 0x636F6C756D6E;
/// Interface units by which the column's bottom may miss the bar before it is fitted again.
constexpr float FIT_TOLERANCE = 0.5f;
constexpr float PINNED_Z = -2;
/// Of a world unit: a button that ends this little below the line still shows whole.
constexpr float HIDDEN_TOLERANCE = 0.5f;

} // namespace

void ScrollableVerticalPanel::Describe(Fields& field)
{
    VerticalPanel::Describe(field);
    field("scrollableArea", scrollableArea);
    field("bottomBar", bottomBar);
    field("bottomMask", bottomMask);
    field("keepInView", keptInView);
    field("moreBelow", moreBelow);
}

void ScrollableVerticalPanel::OnStart()
{
    VerticalPanel::OnStart();
    // A column that scrolls behind a window of its own ends where that window ends.
    const Ref<SceneObject> window = scrollableArea ? scrollableArea->Window() : nullptr;
    mainLayout = window ? window->Get<LayoutRect>() : Object().GetInParents<LayoutRect>();
    FitToScreen();
}

void ScrollableVerticalPanel::OnLateUpdate()
{
    const int camHeight = ToInt(ScreenBottom());
    // Its window can also be moved down by whoever holds it (the drawer makes room for the sale buttons so).
    if (std::exchange(lastCamHeight, camHeight) != camHeight || !EndsAtBottomBar())
        FitToScreen();
    KeepLastInView();
}

void ScrollableVerticalPanel::PlaceButtons()
{
    OrderButtons();
    // Aligned to the bottom, the column leaves its buttons where they are.
    if (alignBy == AlignType::Center)
        AlignByCenter();
    else if (alignBy == AlignType::Top)
        AlignByTop();
    if (keptInView)
        stackedY = keptInView->Object().LocalPosition().y;
    if (scrollableArea)
        scrollableArea->SetContentLength(contentLength);
}

void ScrollableVerticalPanel::AlignByTop()
{
    StackFrom(-startYPos, DOWN);
    contentLength = StackHeight();
}

void ScrollableVerticalPanel::OrderButtons()
{
    // Buttons of one priority take turns at the top.
    RandomSource(Random::Stream(ORDER_STREAM).NextBits()).Shuffle(buttons);
    std::ranges::stable_sort(buttons, {}, [](const Ref<PanelButton>& button) { return button ? button->priority : 0; });
}

float ScrollableVerticalPanel::ScreenBottom() const
{
    return InterfaceCamera::VisibleExtentsFor(Object()).Min().y;
}

float ScrollableVerticalPanel::FittedBottom() const
{
    return ScreenBottom() + bottomBar->WorldBounds().size.y;
}

bool ScrollableVerticalPanel::EndsAtBottomBar() const
{
    return !bottomBar || !mainLayout || std::abs(mainLayout->WorldMin().y - FittedBottom()) < FIT_TOLERANCE;
}

float ScrollableVerticalPanel::KeptOverrun() const
{
    if (!keptInView || !mainLayout || !keptInView->Object().Parent() || !keptInView->Object().IsActiveInScene())
        return 0;
    const SceneObject& object = keptInView->Object();
    const Vector3 place = object.Parent()->PointToWorld({object.LocalPosition().x, stackedY, 0});
    const SceneObject& frame = scrollableArea ? scrollableArea->Object() : *Object().Parent();
    return frame.PointToLocal({place.x, LowestKept(), place.z}).y - frame.PointToLocal(place).y;
}

float ScrollableVerticalPanel::LowestKept() const
{
    // It stands by its middle, and the window's bottom is on the bar.
    return mainLayout->WorldMin().y + keptInView->height / 2 * keptInView->Object().Parent()->WorldScale().y;
}

void ScrollableVerticalPanel::KeepLastInView()
{
    if (!keptInView || !mainLayout || !keptInView->Object().Parent())
        return;
    SceneObject& object = keptInView->Object();
    const SceneObject& parent = *object.Parent();
    Vector3 place{object.LocalPosition().x, stackedY, 0};
    Vector3 world = parent.PointToWorld(place);
    const bool pinned = world.y < LowestKept();
    if (pinned) {
        world.y = LowestKept();
        place.y = parent.PointToLocal(world).y;
        // In front of the buttons that pass behind it.
        place.z = PINNED_Z;
    }
    if (place != object.LocalPosition())
        object.SetLocalPosition(place);
    // The buttons behind it end at its top, rather than showing under and beside it.
    const Ref<Widget> face = object.Get<Widget>();
    const float line = WholeButtonsAbove(face ? Flatten(face->WorldBounds()).Max().y : LowestKept());
    if (scrollableArea)
        scrollableArea->SetFooter(pinned ? Ref<SceneObject>(&object) : nullptr, line);
    // Buttons that pass behind it would otherwise be out of sight with nothing to say so.
    if (const bool hidden = pinned && AnyButtonBelow(line); moreBelow && moreBelow->IsActiveSelf() != hidden)
        moreBelow->SetActive(hidden);
}

bool ScrollableVerticalPanel::AnyButtonBelow(float line) const
{
    return std::ranges::any_of(buttons, [&](const Ref<PanelButton>& button) {
        if (!button || button == keptInView || !button->Object().IsActiveInScene())
            return false;
        const Ref<Widget> face = button->Object().Get<Widget>();
        return face && Flatten(face->WorldBounds()).Min().y < line - HIDDEN_TOLERANCE;
    });
}

float ScrollableVerticalPanel::WholeButtonsAbove(float line) const
{
    // A button that the line would cut in two goes out of sight whole, with what stands on it.
    for (const Ref<PanelButton>& button : buttons) {
        if (!button || button == keptInView || !button->Object().IsActiveInScene())
            continue;
        const Ref<Widget> face = button->Object().Get<Widget>();
        if (!face)
            continue;
        const Rect bounds = Flatten(face->WorldBounds());
        if (bounds.Min().y < line && bounds.Max().y > line)
            line = bounds.Max().y;
    }
    return line;
}

void ScrollableVerticalPanel::FitToScreen()
{
    if (!bottomBar)
        return;

    if (mainLayout)
        mainLayout->Reshape({0, FittedBottom() - mainLayout->WorldMin().y}, {});
    if (bottomMask)
        Placing::SetWorldY(*bottomMask, bottomBar->WorldBounds().Max().y);
}
