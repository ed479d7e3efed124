#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Simulation.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class ColliderTree;
class Component;
class ContactListener;
class PhysicsBody;
class SceneObject;
struct PlacedCollider;

/// Remembers which colliders overlap or touch, and tells the listeners what became of that in a step.
class Contacts {
public:
    void Add(PlacedCollider& collider);
    void Remove(const PlacedCollider& collider);

    /// Only pairs with one of the `changed` colliders are tested; all others stay as they were.
    void FindOverlaps(std::span<PlacedCollider* const> changed, ColliderTree& tree);
    void FindCollisions(const Simulation& simulation);

    /// Listeners may do anything meanwhile. The news of a collider that has gone before its turn is dropped.
    void Report();

private:
    using Pair = std::pair<ColliderId, ColliderId>;
    enum class Kind { Entered, Stayed, Exited, Collided };

    struct Overlap {
        PlacedCollider* first = nullptr;
        PlacedCollider* second = nullptr;
        bool reported = false;
        bool confirmed = false;
    };

    struct News {
        Kind kind;
        Pair pair;
        float relativeSpeed = 0;
    };

    struct Listener {
        Ref<Component> component;
        ContactListener* listener; ///< The component itself, while that lives.
    };

    struct Hearer {
        Listener listener;
        Ref<Collider> other;
    };

    /// A collider and the listeners among its object's components and its body's, which pairs that stay overlapping
    /// ask for in every step.
    struct Known {
        PlacedCollider* collider;
        std::vector<Listener> listeners;
        std::optional<std::uint64_t> listenersJoined; ///< `SceneObject::ComponentsJoined` when they were gathered.
        const PhysicsBody* listenersBody = nullptr;
    };

    /// Against those that the last search of the tree found.
    void TestAgainstCandidates(PlacedCollider& collider);
    void GatherHearers(Known& own, Collider& other);
    static void GatherListeners(const SceneObject& object, std::vector<Listener>& listeners);
    static void Tell(const Hearer& hearer, const News& item);

    std::unordered_map<ColliderId, Known> colliders;
    std::map<Pair, Overlap> overlaps;
    std::vector<Pair> touching; ///< Sorted.
    std::vector<Pair> touchingBefore;
    std::vector<Simulation::Touch> touches;
    std::vector<News> news;
    std::vector<Hearer> hearers;
    std::vector<PlacedCollider*> grouped; ///< The changed colliders, those of one body together.
    std::vector<PlacedCollider*> candidates;
};

} // namespace engine
