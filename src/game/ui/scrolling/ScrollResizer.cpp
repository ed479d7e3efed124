/*
 * Refits a column, its scrollbar and its scroll content to the visible screen. `ResizeScreen`
 * first reshapes the layout between the bars, and the later steps read the new edges from it.
 * `isFitted` keeps waking and enabling from doing the same work twice, and disabling clears it.
 */
#include "game/ui/scrolling/ScrollResizer.h"

#include "engine/content/Fields.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/ui/layout/Placing.h"

REGISTER_COMPONENT(ScrollResizer);

namespace {

float HeightOf(const Ref<SceneObject>& bar)
{
    // A bar that is not set, or has no widget, counts as height 0, so the optional bars can be
    // left out.
    const Ref<Widget> widget = bar ? bar->Get<Widget>() : nullptr;
    return widget ? widget->WorldBounds().size.y : 0;
}

} // namespace

void ScrollResizer::Describe(Fields& field)
{
    field.Required("scrollbar", scrollbar);
    field.Required("forScrollableArea", scrollableArea);
    field.Required("containsLayout", mainLayout);
    field("down", down);
    field("up", up);
    field("up2", up2);
    field("up3", up3);
    field.Required("master", master);
    field("alignedObjects", alignedObjects);
    field("ScrollableVisibleAreaFullHd", scrollableVisibleAreaFullHd);
    field("MinLayoutYFullHd", minLayoutYFullHd);
    field("DistanceBetweenMasterAndObject", distanceBetweenMasterAndObject);
    field("ScrollAreaContentLenghtFullHd", scrollAreaContentLenghtFullHd);
    field("ScrollbarLenghtFullHd", scrollbarLenghtFullHd);
}

void ScrollResizer::Construct(IfBound<Ref<IMessageBrokerGlobal>> globalBroker)
{
    broker = globalBroker.service;
    Log::Error(Format("m_messageBrokerGlobal == null:{0} => Clear after success", !broker));
}

void ScrollResizer::OnWake()
{
    broker->Receive<ResolutionChangedMessage>().Subscribe(BIND(ResizeScreen));
    // Set before fitting, so that an `OnEnable` after waking does not fit again.
    isFitted = true;
    ResizeScreen();
}

void ScrollResizer::OnEnable()
{
    if (!isFitted)
        ResizeScreen();
}

void ScrollResizer::OnDisable()
{
    // The next `OnEnable` fits again, starting from the full HD lengths put back here instead of
    // from already adjusted ones.
    isFitted = false;
    scrollbar->SetLength(scrollbarLenghtFullHd);
    scrollableArea->SetContentLength(scrollAreaContentLenghtFullHd);
    scrollableArea->SetVisibleLength(scrollableVisibleAreaFullHd);
}

void ScrollResizer::ResizeScreen()
{
    // Has to be read before `Reshape` moves the bottom edge, as the difference drives the content
    // length below.
    const float oldMinLayoutY = mainLayout->LocalMin().y;
    Reshape();
    const float minLayoutY = mainLayout->LocalMin().y;

    // With the default measures, a bottom edge at -612 is 60 away from -552, so the bar becomes
    // 342 + 60 = 402 long.
    scrollbar->SetLength(scrollbarLenghtFullHd + std::abs(minLayoutY - minLayoutYFullHd));
    scrollableArea->SetValue(0);
    MoveMaster();
    FitContentLength(oldMinLayoutY - minLayoutY);
}

void ScrollResizer::Reshape()
{
    const Rect screen = InterfaceCamera::VisibleExtentsFor(Object());
    const float bottom = screen.Min().y + HeightOf(down);
    // The upper bars are stacked, so their heights add up. The column's left and right edges stay
    // as they are.
    const float top = screen.Max().y - HeightOf(up) - HeightOf(up2) - HeightOf(up3);
    mainLayout->SetWorldCorners({mainLayout->WorldMin().x, bottom}, {mainLayout->WorldMax().x, top});
}

void ScrollResizer::MoveMaster()
{
    const float oldMasterPosition = master->Position().y;
    Placing::SetWorldY(*master, mainLayout->WorldMax().y - distanceBetweenMasterAndObject);

    // The followers move by the distance the master really moved, which keeps their spacing to it.
    const float shift = master->Position().y - oldMasterPosition;
    for (const Ref<SceneObject>& follower : alignedObjects) {
        // The master may be in the list too, and would otherwise be moved twice. The match is by
        // name, so a follower with the same name is also left in place.
        if (follower && follower->Name() != master->Name())
            Placing::SetWorldY(*follower, follower->Position().y + shift);
    }
}

void ScrollResizer::FitContentLength(float growth)
{
    // A bottom edge that moved down by 60 gives a growth of 60, and a content length of 600
    // becomes 540.
    float length = scrollableArea->ContentLength() - growth;
    if (length < scrollableArea->VisibleLength())
        length = scrollableArea->VisibleLength() + 1;
    scrollableArea->SetContentLength(std::min(length, scrollAreaContentLenghtFullHd));
}
