/*
 * Answers ray, line, sphere-sweep and sphere-overlap queries against the collider tree. The casts
 * funnel into one routine, where a plain ray is a sweep with radius 0, while the overlap query
 * gathers candidates by their bounds and then tests each shape. PhysicsWorld is refreshed before
 * the tree is searched, so a query sees moves made since the last step. The filter runs before the
 * shape test, as it only compares a layer and a flag.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Limits.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine::Physics {

namespace {

struct Filter {
    LayerMask layers;
    TriggerRule triggers;

    bool Admits(const PlacedCollider& collider) const
    {
        return layers.Has(collider.layer) && (!collider.trigger || triggers == TriggerRule::Include);
    }
};

ColliderTree& PresentTree()
{
    PhysicsWorld::Get().Refresh();
    return PhysicsWorld::Get().Tree();
}

std::optional<RayHit> Cast(Vector3 origin, float radius, Vector3 direction, float maxDistance, Filter filter)
{
    if (!AcceptFinite(origin, "a ray") || !AcceptFinite(direction, "a ray") || !AcceptFinite(radius, "a radius") ||
        (maxDistance != INFINITE && !AcceptFinite(maxDistance, "a ray")))
        return std::nullopt;

    struct {
        Ray ray;
        float radius;
        Filter filter;
        Shape::Touch touch;
        Collider* collider = nullptr;
    } cast{{origin, direction}, std::min(radius, WORLD_EXTENT), filter, {std::min(maxDistance, WORLD_EXTENT)}};
    // CastLine between two equal points arrives here with a zero direction and finds nothing. An
    // origin that WithinWorld would change lies outside the world and is turned down rather than
    // moved.
    if (cast.ray.direction == Vector3() || origin != WithinWorld(origin))
        return std::nullopt;

    // The returned distance is the one within which a further hit still counts. It begins at the
    // capped maximum and shrinks with each hit: after hits at 8 and then 5, a shape at 6 gives
    // nothing, since shapes report no touch beyond the distance they are passed.
    PresentTree().FindAlong(cast.ray, cast.radius, cast.touch.distance, [&cast](PlacedCollider& candidate) {
        if (!cast.filter.Admits(candidate))
            return cast.touch.distance;
        const auto touch = cast.radius > 0 ? candidate.shape->SweepSphere(cast.ray, cast.radius, cast.touch.distance)
                                           : candidate.shape->Raycast(cast.ray, cast.touch.distance);
        if (touch) {
            cast.touch = *touch;
            cast.collider = &candidate.collider;
        }
        return cast.touch.distance;
    });
    if (!cast.collider)
        return std::nullopt;
    return RayHit{cast.touch.point, cast.touch.normal, cast.touch.distance, cast.collider};
}

} // namespace

LayerMask DefaultMask()
{
    return LayerTable::Get().Queried();
}

std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers,
                              TriggerRule triggers)
{
    return Cast(origin, 0, direction, maxDistance, {layers, triggers});
}

std::optional<RayHit> CastLine(Vector3 from, Vector3 to, LayerMask layers, TriggerRule triggers)
{
    return Cast(from, 0, to - from, Distance(from, to), {layers, triggers});
}

std::optional<RayHit> SweepSphere(Vector3 origin, float radius, Vector3 direction, float maxDistance, LayerMask layers,
                                  TriggerRule triggers)
{
    return Cast(origin, radius < 0 ? 0 : radius, direction, maxDistance, {layers, triggers});
}

std::vector<Ref<Collider>> FindInSphere(Vector3 centre, float radius, LayerMask layers, TriggerRule triggers)
{
    if (!AcceptFinite(centre, "a sphere") || !AcceptFinite(radius, "a sphere") || radius < 0)
        return {};
    radius = std::min(radius, WORLD_EXTENT);

    std::vector<PlacedCollider*> candidates;
    PresentTree().FindWithin({centre, Vector3(2 * radius)}, candidates);
    // Ids grow with each placed collider, so sorting by id makes the order independent of the
    // tree's layout.
    std::ranges::sort(candidates, {}, &PlacedCollider::id);
    std::vector<Ref<Collider>> found;
    for (PlacedCollider* candidate : candidates) {
        if (Filter{layers, triggers}.Admits(*candidate) && candidate->shape->OverlapsSphere(centre, radius))
            found.emplace_back(&candidate->collider);
    }
    return found;
}

} // namespace engine::Physics
