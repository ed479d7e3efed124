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

/// The three axes of a node's test side by side, which the compiler does in one instruction for each step where glm's
/// vectors take three. Casts spend most of their time in that test.
using Lanes = float __attribute__((ext_vector_type(4)));

Lanes LanesOf(const btVector3& vector, float fourth)
{
    return {vector.x(), vector.y(), vector.z(), fourth};
}

Lanes Least(Lanes first, Lanes second)
{
    return first < second ? first : second;
}

Lanes Most(Lanes first, Lanes second)
{
    return first < second ? second : first;
}

float LeastLane(Lanes lanes)
{
    lanes = Least(lanes, lanes.zwxy);
    return Least(lanes, lanes.yxwz).x;
}

float MostLane(Lanes lanes)
{
    lanes = Most(lanes, lanes.zwxy);
    return Most(lanes, lanes.yxwz).x;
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
    Lanes inverse = 1;
    for (int axis = 0; axis < 3; ++axis)
        inverse[axis] = 1 / (std::abs(ray.direction[axis]) < NEARLY_PARALLEL ? NEARLY_PARALLEL : ray.direction[axis]);
    // A node is a box grown by the radius; the ray is in it between the last entry into and the first exit from the
    // slabs of its three axes. The fourth lane is entered at 0 and left at the distance of interest.
    const Lanes lowStart = LanesOf(ToNative(-ray.origin - radius), 0);
    Lanes highStart = LanesOf(ToNative(-ray.origin + radius), maxDistance);

    const auto reach = [&](const btDbvtNode* node) {
        const Lanes low = (LanesOf(node->volume.Mins(), 0) + lowStart) * inverse;
        const Lanes high = (LanesOf(node->volume.Maxs(), 0) + highStart) * inverse;
        const float entry = MostLane(Least(low, high));
        const float exit = LeastLane(Most(low, high));
        return Branch{node, entry <= exit ? entry : INFINITE};
    };

    // The nearer child is walked at once and the farther one waits. A negative distance of interest would turn the
    // fourth lane round and let the ray reach back behind its start, so nothing is of interest then.
    open.clear();
    if (!tree->m_root || maxDistance < 0)
        return;
    for (Branch next = reach(tree->m_root);;) {
        if (next.distance <= maxDistance && next.node->isleaf()) {
            maxDistance = visit(*static_cast<PlacedCollider*>(next.node->data));
            if (maxDistance < 0)
                return;
            highStart.w = maxDistance;
        } else if (next.distance <= maxDistance) {
            Branch near = reach(next.node->childs[0]);
            Branch far = reach(next.node->childs[1]);
            if (far.distance < near.distance)
                std::swap(near, far);
            if (far.distance != INFINITE)
                open.push_back(far);
            if (near.distance != INFINITE) {
                next = near;
                continue;
            }
        }
        if (open.empty())
            return;
        next = open.back();
        open.pop_back();
    }
}

} // namespace engine
