/*
 * Keeps a widget's look and its link to the nearest canvas and scroll area above, marking its
 * quads stale when a setting that shapes them changes.
 */
#include "engine/widgets/Widget.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollArea.h"

namespace engine {

void Widget::Describe(Fields& field)
{
    field("color", color);
    field("anchor", anchor);
    field("scale", scale);
    field("sortingOrder", sortingOrder);
    quadsAreStale = true;
}

void Widget::SetAnchor(Anchor value)
{
    anchor = value;
    quadsAreStale = true;
}

void Widget::SetScale(Vector2 value)
{
    if (value == scale)
        return;
    scale = value;
    quadsAreStale = true;
    OnScaleChanged();
}

Rect Widget::Scaled(const Rect& area) const
{
    // A negative scale swaps the corners: x from 2 to 5 at scale -1 becomes -2 to -5.
    return AreaBetween(area.Min() * scale, area.Max() * scale);
}

void Widget::OnEnable()
{
    Drawable::OnEnable();
    WatchObject();
    FindPlace();
}

void Widget::OnDisable()
{
    Drawable::OnDisable();
    Canvas::SetStray(*this, false);
}

void Widget::OnRearranged()
{
    // A disabled widget can skip this, as `OnEnable` looks for its place again.
    if (IsActiveAndEnabled())
        FindPlace();
}

void Widget::FindPlace()
{
    canvas = Object().GetInParents<Canvas>();
    scroller = ScrollArea::Above(Object());
    // A widget with no canvas above it is registered as stray; `OnDisable` takes it out.
    Canvas::SetStray(*this, !canvas);
}

} // namespace engine
