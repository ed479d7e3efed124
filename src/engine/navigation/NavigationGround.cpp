/*
 * Bakes a navigation mesh once, on waking, from the colliders at and below its object, and
 * presents it to the navigation world for as long as it is enabled. Switching it off and on again
 * presents the same mesh without another bake.
 */
#include "engine/navigation/NavigationGround.h"

#include "engine/content/Fields.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <malloc.h>

namespace engine {

REGISTER_COMPONENT(NavigationGround);

void NavigationGround::Describe(Fields& field)
{
    field("walkerRadius", walker.radius);
    field("walkerHeight", walker.height);
    field("climb", walker.climb);
    field("slope", walker.slope);
    field("layers", layers);
    field("anchors", anchors);
}

void NavigationGround::OnWake()
{
    std::vector<Vector3> triangles;
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger() && !collider->Body() &&
            layers.Has(collider->Object().Layer())) {
            collider->AppendTriangles(triangles);
            // Gathers just the layers that gave a collider, which may be fewer than those allowed.
            // They are handed over together with the mesh.
            bakedLayers.bits |= 1 << collider->Object().Layer();
        }
    }
    // Anchors are stored relative to the object, so they are taken to world space before the bake.
    std::vector<Vector3> worldAnchors;
    worldAnchors.reserve(anchors.size());
    for (const Vector3& anchor : anchors)
        worldAnchors.push_back(Object().PointToWorld(anchor));
    mesh = NavigationMesh::Bake(triangles, walker, worldAnchors);
    // Baking a map holds some twelve megabytes for a moment. Without this the heap would keep those pages for the
    // whole battle.
    malloc_trim(0);
}

void NavigationGround::OnEnable()
{
    NavigationWorld::Get().SetMesh(mesh, bakedLayers);
}

void NavigationGround::OnDisable()
{
    // Another ground may have presented its mesh in the meantime, and that one has to stay.
    if (NavigationWorld::Get().PresentMesh() == mesh.get())
        NavigationWorld::Get().SetMesh(nullptr);
}

} // namespace engine
