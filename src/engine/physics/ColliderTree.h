#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

struct btDbvt;
struct btDbvtNode;

namespace engine {

struct PlacedCollider;

/// Finds colliders by their bounds.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    /// Takes in the collider's present bounds.
    void Update(PlacedCollider& collider);
    void Remove(PlacedCollider& collider);
    /// Rebalances a little, in proportion to how many colliders have been updated since the last time.
    void Tidy(int changes);

    /// Replaces the content of `found`.
    void FindWithin(const Bounds& bounds, std::vector<PlacedCollider*>& found);

    /// Offers the colliders that a ball on the ray may meet, roughly from near to far. `visit` gives the distance
    /// beyond which nothing is of interest any more.
    void FindAlong(const Ray& ray, float radius, float maxDistance, const std::function<float(PlacedCollider&)>& visit);

private:
    struct Branch {
        const btDbvtNode* node;
        float distance;
    };

    std::unique_ptr<btDbvt> tree;
    std::vector<Branch> open;
};

} // namespace engine
