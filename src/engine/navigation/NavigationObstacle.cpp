/*
 * Describes an obstacle in its object's space and turns it into an upright world footprint on
 * request. While enabled it is listed in `NavigationWorld`, which asks for a fresh footprint in
 * its steps, so movement and scale need no notice.
 */
#include "engine/navigation/NavigationObstacle.h"

#include "engine/content/Fields.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Limits.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(NavigationObstacle);

void NavigationObstacle::Describe(Fields& field)
{
    field("center", center);
    field("size", size);
    field("capsule", capsule);
}

void NavigationObstacle::SetCenter(Vector3 value)
{
    if (AcceptFinite(value, "an obstacle's centre", this))
        center = value;
}

void NavigationObstacle::SetSize(Vector3 value)
{
    if (AcceptFinite(value, "an obstacle's size", this))
        size = value;
}

void NavigationObstacle::SetCapsule(float radius, float height)
{
    capsule = true;
    SetSize({2 * radius, height, 2 * radius});
}

void NavigationObstacle::SetBox(Vector3 newSize)
{
    capsule = false;
    SetSize(newSize);
}

Footprint NavigationObstacle::WorldFootprint() const
{
    const Vector3 middle = WithinWorld(Object().PointToWorld(center));
    // The absolute value keeps the extents positive under a mirroring scale.
    const Vector3 half = WithinWorld(glm::abs(size * Object().WorldScale()) / 2.f);
    Footprint footprint{.centre = {middle.x, middle.z}, .bottom = middle.y - half.y, .top = middle.y + half.y};
    if (capsule) {
        // A capsule of radius 0.5 on an object scaled by 3 along z has halves of 0.5 and 1.5, and
        // becomes a circle of 1.5.
        footprint.radius = std::max(half.x, half.z);
        return footprint;
    }
    footprint.halfSize = {half.x, half.z};
    // Only the turn about the vertical counts. If the right axis points straight up, nothing is
    // left of it and the footprint keeps its default axis.
    const Vector3 right = Normalized(WithY(Object().Right(), 0));
    if (right != Vector3())
        footprint.axis = {right.x, right.z};
    return footprint;
}

void NavigationObstacle::OnEnable()
{
    NavigationWorld::Get().Add(*this);
}

void NavigationObstacle::OnDisable()
{
    NavigationWorld::Get().Remove(*this);
}

} // namespace engine
