#include "engine/physics/ColliderTree.h"

#include "engine/physics/Conversions.h"
#include "engine/physics/PlacedCollider.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

namespace engine {

namespace {

/// A collider that has moved once gets this much room, so that most of its next moves leave the tree as it is.
constexpr float ROOM_TO_MOVE = 0.4f;
constexpr float ROUNDING = 1e-3f;
/// Reinserting a leaf for every change costs as much as the shorter searches save; one for every four saves most.
constexpr int CHANGES_PER_REINSERTION = 4;

btDbvtVolume VolumeOf(const Bounds& bounds)
{
    return btDbvtVolume::FromCE(ToNative(bounds.center), ToNative(bounds.Extents() + ROUNDING));
}

} // namespace

ColliderTree::ColliderTree() : tree(std::make_unique<btDbvt>()) {}

ColliderTree::~ColliderTree() = default;

void ColliderTree::Update(PlacedCollider& collider)
{
    btDbvtVolume volume = VolumeOf(collider.bounds);
    if (collider.shape->Form().IsEmpty())
        Remove(collider);
    else if (collider.leaf)
        tree->update(collider.leaf, volume, ROOM_TO_MOVE);
    else
        collider.leaf = tree->insert(volume, &collider);
}

void ColliderTree::Tidy(int changes)
{
    // Leaves go in where they fit at the time, so a map's props all placed at once make a deep, lopsided tree. A few
    // reinsertions after each batch of changes keep every search short.
    if (tree->m_root)
        tree->optimizeIncremental(1 + changes / CHANGES_PER_REINSERTION);
}

void ColliderTree::Remove(PlacedCollider& collider)
{
    if (collider.leaf)
        tree->remove(std::exchange(collider.leaf, nullptr));
}

void ColliderTree::FindWithin(const Bounds& bounds, std::vector<PlacedCollider*>& found)
{
    found.clear();
    const btDbvtVolume volume = VolumeOf(bounds);
    open.assign(tree->m_root ? 1 : 0, {tree->m_root});
    while (!open.empty()) {
        const btDbvtNode& node = *open.back().node;
        open.pop_back();
        if (!Intersect(node.volume, volume))
            continue;
        if (node.isleaf()) {
            found.push_back(static_cast<PlacedCollider*>(node.data));
        } else {
            open.push_back({node.childs[0]});
            open.push_back({node.childs[1]});
        }
    }
}

// The tree's own ray test goes on to the ray's end after a hit.
void ColliderTree::FindAlong(const Ray& ray, float radius, float maxDistance,
                             const std::function<float(PlacedCollider&)>& visit)
{
    constexpr float NEARLY_PARALLEL = 1e-20f;
    Vector3 inverse;
    for (int axis = 0; axis < 3; ++axis)
        inverse[axis] = 1 / (std::abs(ray.direction[axis]) < NEARLY_PARALLEL ? NEARLY_PARALLEL : ray.direction[axis]);
    // A node is a box grown by the radius; the ray is in it between the last entry into and the first exit from the
    // slabs of its three axes.
    const Vector3 lowStart = -ray.origin - radius;
    const Vector3 highStart = -ray.origin + radius;

    const auto reach = [&](const btDbvtNode* node) {
        const Vector3 low = (FromNative(node->volume.Mins()) + lowStart) * inverse;
        const Vector3 high = (FromNative(node->volume.Maxs()) + highStart) * inverse;
        const Vector3 entries = glm::min(low, high);
        const Vector3 exits = glm::max(low, high);
        const float entry = std::max({0.f, entries.x, entries.y, entries.z});
        const float exit = std::min({maxDistance, exits.x, exits.y, exits.z});
        return Branch{node, entry <= exit ? entry : INFINITE};
    };

    open.clear();
    if (tree->m_root)
        open.push_back(reach(tree->m_root));
    while (!open.empty()) {
        const auto [node, distance] = open.back();
        open.pop_back();
        if (distance > maxDistance)
            continue;
        if (node->isleaf()) {
            maxDistance = visit(*static_cast<PlacedCollider*>(node->data));
            continue;
        }
        Branch near = reach(node->childs[0]);
        Branch far = reach(node->childs[1]);
        if (far.distance < near.distance)
            std::swap(near, far);
        if (far.distance != INFINITE)
            open.push_back(far);
        if (near.distance != INFINITE)
            open.push_back(near);
    }
}

} // namespace engine
