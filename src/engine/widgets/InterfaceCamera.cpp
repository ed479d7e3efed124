/*
 * Fixes the interface's width at 1920 units and derives the visible height from the screen's
 * shape; the conversions between pixels and world units rest on both. Cameras enter a shared list
 * as they wake and leave it when destroyed, and `Main` and `Of` choose from it. A hook in the
 * input phase compares the visible size with the last one seen and refits anchors and docks after
 * a change.
 */
#include "engine/widgets/InterfaceCamera.h"

#include "engine/content/Fields.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Dock.h"
#include "engine/widgets/ScreenAnchor.h"

namespace engine {

REGISTER_COMPONENT(InterfaceCamera);

namespace {

constexpr float DEPTH_REACH = 5000;
constexpr int AFTER_THE_WORLD = 10;

std::vector<InterfaceCamera*> awake;
Vector2 fitted; ///< The visible size that the docks have gone by.

void FollowScreen()
{
    // The exchange stores the new size at once, so each change is acted on in one frame only.
    // Inactive docks are therefore fitted below too, as nothing here would come back to them
    // before the next change.
    if (std::exchange(fitted, InterfaceCamera::VisibleSize()) == InterfaceCamera::VisibleSize() || awake.empty())
        return;

    for (const Ref<ScreenAnchor>& anchor : ScreenAnchor::All())
        anchor->UpdateNow();
    for (const Ref<Dock>& dock : Scenes::FindAll<Dock>(Search::IncludeInactive)) {
        if (dock)
            dock->Fit();
    }
}

// Before the pointers look for what they hit.
const FrameHook followScreen(Phase::Input, FollowScreen, -100);

} // namespace

InterfaceCamera::InterfaceCamera()
{
    orthographic = true;
    nearPlane = -DEPTH_REACH;
    farPlane = DEPTH_REACH;
    order = AFTER_THE_WORLD;
    backdrop = Backdrop::None;
}

void InterfaceCamera::OnWake()
{
    if (awake.empty())
        fitted = VisibleSize();
    awake.push_back(this);
    const int layer = Layers::Find("Interface");
    Object().SetLayer(layer);
    layerMask = 1u << layer;
    Object().GetOrAdd<Canvas>();
}

void InterfaceCamera::OnDestroy()
{
    // The list holds bare pointers, so a destroyed camera left in it would dangle.
    std::erase(awake, this);
}

Ref<InterfaceCamera> InterfaceCamera::Main()
{
    InterfaceCamera* first = nullptr;
    for (InterfaceCamera* camera : awake) {
        // Among equal orders the strict comparison keeps the one that woke first.
        if (camera->Object().IsActiveInScene() && (!first || camera->order < first->order))
            first = camera;
    }
    return first;
}

Ref<InterfaceCamera> InterfaceCamera::Of(const SceneObject& object)
{
    const Ref<InterfaceCamera> above = object.GetInParents<InterfaceCamera>();
    return above ? above : Main();
}

Vector2 InterfaceCamera::VisibleSize()
{
    // A screen of 2400 x 1080 pixels shows 1920 * 1080 / 2400 = 864 units up, at 1.25 pixels per
    // unit.
    return {NATIVE_SIZE.x, NATIVE_SIZE.x * Screen::Size().y / Screen::Size().x};
}

float InterfaceCamera::PixelsPerUnit()
{
    return Screen::Size().x / NATIVE_SIZE.x;
}

Rect InterfaceCamera::VisibleExtents() const
{
    return Rect::FromCenter(Vector2(Object().Position()), VisibleSize());
}

Rect InterfaceCamera::VisibleExtentsFor(const SceneObject& object)
{
    const Ref<InterfaceCamera> camera = Of(object);
    return camera ? camera->VisibleExtents() : Rect::FromCenter(NATIVE_SIZE / 2.f, VisibleSize());
}

Vector2 InterfaceCamera::PointFromScreenFor(const SceneObject& object, Vector2 pixels)
{
    return VisibleExtentsFor(object).Min() + pixels / PixelsPerUnit();
}

Vector2 InterfaceCamera::PointFromScreen(Vector2 pixels) const
{
    // On that screen, with the camera at (960, 540), the lower left corner is (0, 108), so pixel
    // (1200, 540) becomes (960, 432) + (0, 108) = (960, 540).
    return VisibleExtents().Min() + pixels / PixelsPerUnit();
}

Vector2 InterfaceCamera::PointToScreen(Vector2 point) const
{
    return (point - VisibleExtents().Min()) * PixelsPerUnit();
}

Camera::Extents InterfaceCamera::OrthographicExtents() const
{
    return {-VisibleSize() / 2.f, VisibleSize() / 2.f};
}

std::optional<Rect> InterfaceCamera::OwnArea() const
{
    return AnchoredArea(VisibleSize(), Anchor::Center);
}

} // namespace engine
