/*
 * Gathers a canvas's active widgets and adds their quads to a batch, either flat on the screen or
 * standing in the world. AddQuads decides: a canvas whose object has an interface camera draws for
 * that camera alone, any other draws in the world for whichever viewer the batch has. Collect
 * fills `widgets` anew for each batch, and DrawOnScreen or DrawInWorld then paints that list.
 * Widgets without a canvas, the strays, are drawn along with the canvas of the main interface
 * camera.
 */
#include "engine/widgets/Canvas.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

REGISTER_COMPONENT(Canvas);

namespace {

// Bare pointers that own nothing, so a widget must be taken out through SetStray before it is
// destroyed.
std::unordered_set<Widget*> strays;

float LargerScale(const Matrix4& matrix)
{
    // The first two columns are the widget's x and y axes after the transform, and their lengths
    // are its scales, whatever the rotation. Scales of 2 and 3 give 3, so that the more stretched
    // axis still gets enough pixels.
    return std::sqrt(std::max(SquaredLength(Vector3(matrix[0])), SquaredLength(Vector3(matrix[1]))));
}

} // namespace

void Canvas::Describe(Fields& field)
{
    field("throughWalls", throughWalls);
}

Bounds Canvas::WorldBounds() const
{
    if (const auto area = AreaOf(Object()); area && Object().Get<InterfaceCamera>())
        return AreaToWorld(Object(), *area);

    // Starts from the canvas's own position, which is all that remains when there are no widgets
    // below it.
    Bounds bounds{Object().Position(), {}};
    for (const Ref<Widget>& widget : Object().GetAllInChildren<Widget>())
        bounds.Encapsulate(widget->WorldBounds());
    return bounds;
}

void Canvas::SetStray(Widget& widget, bool isStray)
{
    if (isStray)
        strays.insert(&widget);
    else
        strays.erase(&widget);
}

void Canvas::AddQuads(QuadBatch& batch)
{
    const Ref<InterfaceCamera> camera = Object().Get<InterfaceCamera>();
    if (camera && &batch.Viewer() != camera.Get())
        return;

    widgets.clear();
    Collect(Object(), this);
    if (!camera)
        return DrawInWorld(batch);
    if (camera == InterfaceCamera::Main())
        CollectStrays();
    DrawOnScreen(batch, *camera);
}

void Canvas::Collect(const SceneObject& root, const Canvas* owner)
{
    const auto visit = [&](SceneObject& object) {
        for (const auto& component : object.Components()) {
            auto* widget = dynamic_cast<Widget*>(component.get());
            // Comparing the owner leaves out the widgets of a canvas nested below this one; a null
            // owner picks the strays.
            if (widget && widget->IsActiveAndEnabled() && widget->canvas.Get() == owner)
                widgets.push_back(widget);
        }
        return true;
    };
    root.Walk(visit, Search::ActiveOnly);
}

void Canvas::CollectStrays()
{
    // Keyed by sibling index, so strays are drawn in the order of their roots and not in the set's
    // arbitrary one, and a root with several strays is walked once.
    std::map<int, const SceneObject*> roots;
    const SceneObject* last = nullptr;
    for (const Widget* widget : strays) {
        // A shortcut for neighbours in the set that share a root, which is then already in the
        // map.
        if (last && widget->Object().IsWithin(*last))
            continue;
        last = widget->Object().Root().Get();
        roots[last->SiblingIndex()] = last;
    }
    for (const auto& [index, root] : roots)
        Collect(*root, nullptr);
}

void Canvas::DrawOnScreen(QuadBatch& batch, const InterfaceCamera& camera)
{
    const Rect screen = camera.VisibleExtents();
    const float pixelsPerUnit = InterfaceCamera::PixelsPerUnit();
    for (Widget* widget : widgets) {
        QuadStyle style{.order = widget->sortingOrder};
        if (const auto window = widget->scroller ? widget->scroller->WindowFor(widget->Object()) : std::nullopt) {
            // A widget wholly outside its scroll window is skipped before the cost of painting;
            // one that is partly inside is clipped to the window.
            if (!window->Overlaps(Flatten(widget->WorldBounds())))
                continue;
            style.clip = ClipArea{window->Min(), window->Max()};
        }

        Matrix4 toWorld = widget->Object().LocalToWorld();
        const std::span<const Quad> quads = widget->Paint(style, pixelsPerUnit * LargerScale(toWorld));
        if (quads.empty() || style.tint.a <= 0)
            continue;
        // Rounds the position to whole pixels counted from the screen's corner. With 100 pixels
        // per unit and the corner at 0, 1.234 becomes 123.4, then 123, then 1.23.
        if (widget->SnapsToPixels()) {
            toWorld[3].x = screen.x + std::round((toWorld[3].x - screen.x) * pixelsPerUnit) / pixelsPerUnit;
            toWorld[3].y = screen.y + std::round((toWorld[3].y - screen.y) * pixelsPerUnit) / pixelsPerUnit;
        }
        batch.Add(style, quads, toWorld);
    }
}

void Canvas::DrawInWorld(QuadBatch& batch)
{
    const Camera& viewer = batch.Viewer();
    const Vector3 origin = Object().Position();
    const Vector3 onScreen = viewer.WorldToScreen(origin);
    // The canvas lies behind the viewer or level with it.
    if (onScreen.z <= 0)
        return;

    // In half octaves, so that labels are not rasterised again at every step of the viewer.
    const float seen = Distance(Vector2(onScreen), Vector2(viewer.WorldToScreen(origin + viewer.Object().Up())));
    // `seen` is how many pixels one unit upwards covers. For 100, log2 is about 6.64, doubled
    // 13.29, rounded up 14, halved 7, which gives 128; everything from about 91 to 128 shares that
    // value. Rounding up keeps labels from being rasterised too coarsely.
    const float pixelsPerMetre = std::exp2(std::ceil(std::log2(seen) * 2) / 2);

    // All widgets are added at the canvas's own depth, which leaves them in this order from any angle.
    std::vector<std::tuple<float, size_t, Widget*>> sorted;
    for (Widget* widget : widgets) {
        constexpr float STEPS_PER_UNIT = 10;
        // Depth counts in tenths of a unit, so 0.52 and 0.48 both become 5 and tie. Negated, the
        // largest local z is drawn first; the index keeps tied widgets in the order in which they
        // were collected.
        const float depth = Round(Object().PointToLocal(widget->Object().Position()).z * STEPS_PER_UNIT);
        sorted.emplace_back(-depth, sorted.size(), widget);
    }
    std::ranges::sort(sorted);

    const Matrix4 atOrigin = PoseMatrix(origin, NO_ROTATION);
    for (const auto& [depth, index, widget] : sorted) {
        const Matrix4& toWorld = widget->Object().LocalToWorld();
        QuadStyle style{.order = widget->sortingOrder, .throughWalls = throughWalls};
        const std::span<const Quad> quads = widget->Paint(style, pixelsPerMetre * LargerScale(toWorld));
        // The corners are changed below, so they are copied out of the widget's own quads first.
        moved.assign(quads.begin(), quads.end());
        for (Quad& quad : moved) {
            // The widget's whole transform goes into the corners, relative to the canvas's origin,
            // so that one matrix without rotation serves every widget.
            for (QuadVertex& corner : quad.corners)
                corner.position = MultiplyPoint(toWorld, corner.position) - origin;
        }
        batch.Add(style, moved, atOrigin);
    }
}

} // namespace engine
