#pragma once

#include "engine/physics/ColliderTree.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PlacedCollider.h"
#include "engine/physics/Simulation.h"

#include <memory>
#include <vector>

namespace engine {

/// Keeps the colliders and bodies of the scene in step with the tree, the simulation and the contacts. A change is only
/// noted when it happens, and taken in by whoever looks next. The game uses `Physics.h` instead.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    std::unique_ptr<PlacedCollider> Place(Collider& collider);
    void Remove(PlacedCollider& collider);
    void MarkStale(PlacedCollider& collider);

    void AddFreeBody(PhysicsBody& body);
    void RemoveFreeBody(PhysicsBody& body);

    /// Takes in what has changed.
    void Refresh();
    ColliderTree& Tree() { return tree; }

    void Step(float seconds);
    void ShowBetweenSteps(float blend);

private:
    void Refresh(PlacedCollider& collider);
    void Rearrange(PlacedCollider& collider);
    static void LeaveBody(PlacedCollider& collider);
    void UpdateFixedSolid(PlacedCollider& collider);
    void Simulate(float seconds);

    Simulation simulation;
    ColliderTree tree;
    Contacts contacts;
    ColliderId lastId = 0;
    std::vector<PlacedCollider*> stale;
    std::vector<PlacedCollider*> animated;
    std::vector<PlacedCollider*> unsimulated;
    std::vector<PlacedCollider*> untested;
    std::vector<PhysicsBody*> freeBodies;
    std::vector<PhysicsBody*> movedBodies;
};

} // namespace engine
