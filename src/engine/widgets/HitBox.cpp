/*
 * Finds the frontmost enabled box under a point on the screen. `At` turns the point into world
 * coordinates with each box's own camera, or the main one, and compares the boxes that contain it.
 * Boxes enter the shared list in `OnEnable` and leave it in `OnDisable`, so its plain pointers
 * stay valid.
 */
#include "engine/widgets/HitBox.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/ScrollArea.h"

namespace engine {

REGISTER_COMPONENT(HitBox);

namespace {

std::vector<HitBox*> enabledBoxes;

// Sibling indices from the root down. Vectors compare element by element, so {0, 2} comes before
// its child {0, 2, 1}, and both before {0, 3}.
std::vector<int> PlaceInTree(const SceneObject& object)
{
    std::vector<int> place = object.Parent() ? PlaceInTree(*object.Parent()) : std::vector<int>();
    place.push_back(object.SiblingIndex());
    return place;
}

} // namespace

Ref<HitBox> HitBox::At(Vector2 screenPoint)
{
    const Ref<InterfaceCamera> main = InterfaceCamera::Main();
    HitBox* nearest = nullptr;
    for (HitBox* box : enabledBoxes) {
        const InterfaceCamera* camera = (box->ownCamera ? box->ownCamera : main).Get();
        if (camera && box->Contains(camera->PointFromScreen(screenPoint)) && (!nearest || box->IsInFrontOf(*nearest)))
            nearest = box;
    }
    return nearest;
}

void HitBox::Describe(Fields& field)
{
    Sized::Describe(field);
    field("offset", offset);
    field("margin", margin);
}

void HitBox::SetCenter(Vector2 value)
{
    // Pins the size to its present value first, as the offset is measured from the anchored area
    // of that size.
    size = Size();
    offset = value - AnchoredArea(*size, anchor).Center();
}

std::optional<Rect> HitBox::OwnArea() const
{
    const auto area = Sized::OwnArea();
    return area ? std::optional(Rect::FromCenter(area->Center() + offset, area->Size())) : std::nullopt;
}

bool HitBox::Contains(Vector2 worldPoint) const
{
    const Rect area = Area();
    const Rect reach = Rect::FromCenter(area.Center(), area.Size() + 2 * margin);
    // The second test, in the object's own space, rules out points beside a turned box that its
    // upright bounds would include.
    if (!Flatten(AreaToWorld(Object(), reach)).Contains(worldPoint) ||
        !reach.Contains(Vector2(Object().PointToLocal({worldPoint, Object().Position().z}))))
        return false;

    // Parts that are scrolled out of the window around the box must not answer.
    const Ref<ScrollArea> scroller = ScrollArea::Above(Object());
    const auto window = scroller ? scroller->WindowFor(Object()) : std::nullopt;
    return !window || window->Contains(worldPoint);
}

bool HitBox::IsInFrontOf(const HitBox& other) const
{
    const auto rank = [](const HitBox& box) {
        // Camera order decides first, then the smaller z, then the later place in the tree.
        return std::tuple(InterfaceCamera::Of(box.Object())->order, -box.Object().Position().z,
                          PlaceInTree(box.Object()));
    };
    return rank(*this) > rank(other);
}

void HitBox::OnEnable()
{
    enabledBoxes.push_back(this);
    WatchObject();
    OnRearranged();
}

void HitBox::OnDisable()
{
    std::erase(enabledBoxes, this);
}

void HitBox::OnRearranged()
{
    // Kept so that `At` need not search the parents of each box; it is looked up anew whenever the
    // object is rearranged.
    ownCamera = Object().GetInParents<InterfaceCamera>();
}

} // namespace engine
