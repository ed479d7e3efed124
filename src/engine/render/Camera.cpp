/*
 * Converts points between world, viewport and screen, and decides which boxes a camera sees. The
 * point conversions and rays rest on `ExtentsAt`, the rectangle in view at a given depth, while
 * `Sees` takes its planes from the projection and view matrices. Enabled cameras stand in one
 * shared list, which `OnEnable` and `OnDisable` keep and which `Main` and `All` read.
 */
#include "engine/render/Camera.h"

#include "engine/content/Fields.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

std::vector<Camera*> enabledCameras;

Matrix4 PoseOf(const Camera& camera)
{
    return PoseMatrix(camera.Object().Position(), camera.Object().Rotation());
}

float FieldOfViewRadians(const Camera& camera)
{
    // At 0 degrees the view would have no size, and at 180 the tangent of the half angle would
    // have no bound.
    return Clamp(camera.fieldOfView, 0.01f, 179) * DEGREES_TO_RADIANS;
}

/// What the camera sees at a distance, in its own space.
Camera::Extents ExtentsAt(const Camera& camera, float distance)
{
    if (camera.orthographic)
        return camera.OrthographicExtents();
    // The view widens in step with the distance: at 60 degrees, an aspect of 2 and a distance of
    // 10, the corner is about (11.5, 5.8).
    const Vector2 corner = Vector2(camera.Aspect(), 1) * std::tan(FieldOfViewRadians(camera) / 2) * distance;
    return {-corner, corner};
}

} // namespace

REGISTER_COMPONENT(Camera);

Frustum::Frustum(const Matrix4& viewProjection)
{
    // The matrix is stored by columns, so it is transposed to get at its rows. A point is in view
    // when its clip x, y and z each lie between -w and w, which makes two planes for each axis: w
    // + row and w - row, both at least 0 inside.
    const Matrix4 rows = glm::transpose(viewProjection);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const auto& row = rows[static_cast<glm::length_t>(axis)];
        planes[2 * axis] = rows[3] + row;
        planes[2 * axis + 1] = rows[3] - row;
    }
}

bool Frustum::Touches(const Bounds& bounds) const
{
    const Vector3 extents = bounds.Extents();
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        // The second term is the box's reach along the normal, so the sum belongs to the corner
        // farthest inside. One plane with even that corner behind it rules the box out. Only the
        // sign matters, so the planes need no normalizing.
        return Dot(normal, bounds.center) + Dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

Ref<Camera> Camera::Main()
{
    const auto main =
        std::ranges::find_if(enabledCameras, [](Camera* camera) { return camera->Object().Tag() == "MainCamera"; });
    return main == enabledCameras.end() ? nullptr : *main;
}

std::vector<Camera*> Camera::All()
{
    std::vector<Camera*> cameras = enabledCameras;
    // Sorts the copy, since `Main` depends on the shared list staying in the order of enabling.
    // Cameras with equal `order` keep that order too.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

void Camera::Describe(Fields& field)
{
    field("orthographic", orthographic);
    field("orthographicSize", orthographicSize);
    field("fieldOfView", fieldOfView);
    field("near", nearPlane);
    field("far", farPlane);
    field("layers", layerMask);
    field("order", order);
    field("backdrop", backdrop);
    field("background", background);
}

void Camera::OnEnable()
{
    enabledCameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(enabledCameras, this);
}

float Camera::Aspect() const
{
    return Screen::Aspect();
}

Camera::Extents Camera::OrthographicExtents() const
{
    const Vector2 corner(orthographicSize * Aspect(), orthographicSize);
    return {-corner, corner};
}

Matrix4 Camera::ViewMatrix() const
{
    const Quaternion back = Inverse(Object().Rotation());
    // The inverse of the camera's pose: the negated position must be turned as well, because the
    // rotation is applied before the offset. An unturned camera at (0, 0, -10) puts the world's
    // origin at (0, 0, 10), in front of it.
    return PoseMatrix(back * -Object().Position(), back);
}

Matrix4 Camera::ProjectionMatrix() const
{
    if (!orthographic)
        return glm::perspectiveLH_NO(FieldOfViewRadians(*this), Aspect(), nearPlane, farPlane);
    const auto [min, max] = OrthographicExtents();
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewport(Vector3 point) const
{
    const Vector3 local = Object().DirectionToLocal(point - Object().Position());
    // In perspective the extents shrink to nothing at depth 0, and the division below would be by
    // zero.
    if (!orthographic && local.z == 0)
        return Vector3(0);
    // Behind a perspective camera the depth is negative and swaps min and max, so the viewport
    // point comes out mirrored; `ViewportToWorld` undoes this as long as it gets the same z.
    const auto [min, max] = ExtentsAt(*this, local.z);
    return {(Vector2(local) - min) / (max - min), local.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const
{
    const auto [min, max] = ExtentsAt(*this, point.z);
    return MultiplyPoint(PoseOf(*this), {min + Vector2(point) * (max - min), point.z});
}

Vector3 Camera::WorldToScreen(Vector3 point) const
{
    return ViewportToScreen(WorldToViewport(point));
}

Vector3 Camera::ScreenToWorld(Vector3 point) const
{
    return ViewportToWorld(ScreenToViewport(point));
}

Vector3 Camera::ScreenToViewport(Vector3 point) const
{
    // The 1 leaves z alone, as it is a depth and not a pixel count.
    return point / Vector3(Screen::Size(), 1);
}

Vector3 Camera::ViewportToScreen(Vector3 point) const
{
    return point * Vector3(Screen::Size(), 1);
}

Ray Camera::ViewportRay(Vector2 point) const
{
    const auto [min, max] = ExtentsAt(*this, 1);
    // Extents at distance 1 pair with a z of 1, so (0.5, 0.5) looks straight ahead. Towards the
    // edges this direction is longer than 1.
    const Vector3 direction = orthographic ? Axis::FORWARD : Vector3(min + point * (max - min), 1);
    return {ViewportToWorld({point, nearPlane}), Object().DirectionToWorld(direction)};
}

Ray Camera::ScreenRay(Vector2 point) const
{
    return ViewportRay(point / Screen::Size());
}

bool Camera::IsWithinCullDistance(const Bounds& bounds, int layer) const
{
    const float limit = ItemAt(cullDistances, layer);
    if (limit <= 0)
        return true;
    const Vector3 eye = Object().Position();
    // Measured to the nearest point of the box, so a large one stays while any part of it is
    // within the limit.
    return SquaredDistance(bounds.ClosestPoint(eye), eye) <= limit * limit;
}

bool Camera::Sees(const Bounds& bounds, int layer) const
{
    // The planes are worked out anew on each call, so the cheaper tests come first.
    return IsActiveAndEnabled() && ShowsLayer(layer) && IsWithinCullDistance(bounds, layer) &&
           Frustum(ProjectionMatrix() * ViewMatrix()).Touches(bounds);
}

} // namespace engine
