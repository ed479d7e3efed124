/*
 * Places an object within a frame by its distances from the edges. Each fit ends in `FitInto`,
 * which stretches the object first, then measures it and moves its local position to match. The
 * frame comes from a search up the ancestors or, when a parent's rectangle has changed, from a
 * walk down through its children.
 */
#include "engine/widgets/Dock.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"

namespace engine {

REGISTER_COMPONENT(Dock);

std::optional<float> Dock::Hold::Length(float frameLength) const
{
    // A frame of 100 with distances 10 and 20 gives 70, and distances that exceed the frame give
    // 0. With fewer than two edges held there is no length, and the object keeps its own.
    return low && high ? std::optional(std::max(frameLength - *low - *high, 0.f)) : std::nullopt;
}

void Dock::Describe(Fields& field)
{
    field("left", across.low);
    field("right", across.high);
    field("x", across.middle);
    field("bottom", up.low);
    field("top", up.high);
    field("y", up.middle);
    field("all", all);
}

void Dock::Construct()
{
    if (const Ref<Label> label = Object().Get<Label>())
        label->textChanged += BIND(Fit);
    Fit();
}

void Dock::OnWake()
{
    WatchObject();
    OnRearranged();
}

void Dock::OnRearranged()
{
    // Under the same parent as at the last fit nothing is done, so a position that code has set
    // since then survives waking.
    if (Object().Parent() != fittedUnder)
        Fit();
}

Rect Dock::Frame() const
{
    const Ref<SceneObject> parent = Object().Parent();
    for (Ref<SceneObject> ancestor = parent; ancestor; ancestor = ancestor->Parent()) {
        if (const auto area = AreaOf(*ancestor))
            return *area;
    }
    const Rect screen = InterfaceCamera::VisibleExtentsFor(Object());
    return parent ? AreaFromWorld(*parent->Root(), screen) : screen;
}

void Dock::Fit()
{
    FitInto(Frame());
}

void Dock::FitInto(const Rect& frame)
{
    fittedUnder = Object().Parent();
    const Hold holds[] = {across.Or(all), up.Or(all)};
    const auto width = holds[0].Length(frame.width), height = holds[1].Length(frame.height);
    if (width || height)
        StretchObject(Object(), width, height);

    // Measured only after the stretch, which may have changed it.
    const Rect area = AreaOf(Object()).value_or(Rect{});
    const Ref<Widget> widget = Object().Get<Widget>();
    Vector3 position = Object().LocalPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const Hold& hold = holds[axis];
        // A frame from 0 to 100, distances of 10 and 20 and an area from -5 to 5 give a low of 15
        // and a high of 75.
        const float low = frame.Min()[axis] + hold.low.value_or(0) - area.Min()[axis];
        const float high = frame.Max()[axis] - hold.high.value_or(0) - area.Max()[axis];
        // The two differ for a label that does not fill its room, and its anchor then aligns it.
        if (hold.low && hold.high)
            position[axis] = Lerp(low, high, widget ? AnchorFraction(widget->GetAnchor())[axis] : 0.5f);
        else if (hold.low || hold.high)
            position[axis] = hold.low ? low : high;
        else if (hold.middle)
            position[axis] = frame.Center()[axis] + *hold.middle - area.Center()[axis];
    }
    Object().SetLocalPosition(position);
}

void Dock::FitChildren(const SceneObject& parent)
{
    if (const auto frame = parent.ChildCount() > 0 ? AreaOf(parent) : std::nullopt)
        FitChildrenInto(parent, *frame);
}

void Dock::FitChildrenInto(const SceneObject& parent, const Rect& frame)
{
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (const Ref<Dock> dock = child ? child->Get<Dock>() : nullptr)
            dock->FitInto(frame);
        // A child without a rectangle cannot be a frame itself, so the docks below it are fitted
        // into this same one.
        if (child && child->ChildCount() > 0 && !AreaOf(*child))
            FitChildrenInto(*child, frame);
    }
}

} // namespace engine
