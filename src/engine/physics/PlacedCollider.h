#pragma once

#include "engine/physics/Simulation.h"

struct btDbvtNode;

namespace engine {

class Collider;
class PhysicsBody;

/// What the physics world keeps of a collider while that is switched on. It is true after `PhysicsWorld::Refresh`.
struct PlacedCollider {
    Collider& collider;
    ColliderId id = 0;
    std::shared_ptr<Shape> shape;
    Bounds bounds;
    int layer = 0;
    bool trigger = false;
    PhysicsBody* body = nullptr;

    btDbvtNode* leaf = nullptr;
    std::unique_ptr<FixedSolid> fixed;

    bool rearranged = true; ///< Its body, layer or kind may be another.
    bool stale = false;
    bool animated = false;
    bool unsimulated = false; ///< It changed since the simulation last heard of it.
    bool untested = false;    ///< It changed since the triggers were last tested.

    bool IsSolid() const { return !trigger && !shape->Form().IsEmpty(); }
};

} // namespace engine
