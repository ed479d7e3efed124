/*
 * Finds out which colliders overlap or touch, compares that with what it remembers and queues the
 * differences as news. FindOverlaps and FindCollisions fill the queue, and Report tells the
 * listeners and empties it. News names colliders by id, not by pointer, because a listener may
 * remove some while it is being told. Listeners are cached for each collider, since overlapping
 * pairs need them again in every step.
 */
#include "engine/physics/Contacts.h"

#include "engine/base/Logger.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PlacedCollider.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {

/// Equal bodies are one body, or none on both sides.
bool IsTriggered(const PlacedCollider& first, const PlacedCollider& second)
{
    // Ordered from cheap to costly: only pairs whose layers meet and whose boxes intersect get to
    // the exact test of the shapes.
    return (first.trigger || second.trigger) && first.body != second.body &&
           LayerTable::Get().Meet(first.layer, second.layer) && first.bounds.Intersects(second.bounds) &&
           first.shape->Overlaps(*second.shape);
}

} // namespace

void Contacts::Add(PlacedCollider& collider)
{
    colliders.insert_or_assign(collider.id, Known{&collider});
}

void Contacts::Remove(const PlacedCollider& collider)
{
    colliders.erase(collider.id);
    // Overlaps hold plain pointers, so they must go along with the collider. No exit is queued for
    // them.
    std::erase_if(overlaps, [&](const auto& entry) {
        return entry.second.first == &collider || entry.second.second == &collider;
    });
}

// A soldier's hit zones all move with him: the tree is searched once around each body's changed colliders, which
// finds everything that each of them would have found alone.
void Contacts::FindOverlaps(std::span<PlacedCollider* const> changed, ColliderTree& tree)
{
    // The flag `untested` is only read here and in TestAgainstCandidates; the caller must have set
    // it on the changed colliders.
    grouped.assign(changed.begin(), changed.end());
    // Without a leaf a collider isn't tested, so its earlier overlaps stay unconfirmed and end
    // below.
    std::erase_if(grouped, [](const PlacedCollider* collider) { return !collider->leaf; });
    std::ranges::stable_sort(grouped, std::less<>(), &PlacedCollider::body);
    for (auto group = grouped.begin(); group != grouped.end();) {
        const PhysicsBody* body = (*group)->body;
        // Colliders without a body have nothing to do with each other, so each is a group of its
        // own. Three colliders of one body and two without make three searches.
        const auto end = body ? std::ranges::find_if(group, grouped.end(),
                                                     [body](const PlacedCollider* next) { return next->body != body; })
                              : group + 1;
        Bounds around = (*group)->bounds;
        for (auto member = group + 1; member != end; ++member)
            around.Encapsulate((*member)->bounds);
        tree.FindWithin(around, candidates);
        for (; group != end; ++group)
            TestAgainstCandidates(**group);
    }

    for (auto entry = overlaps.begin(); entry != overlaps.end();) {
        auto& [pair, overlap] = *entry;
        // An unconfirmed pair has ended only if one of the two was tested; otherwise neither
        // changed and it still overlaps. A pair that meets, rests and parts thus gives Entered,
        // Stayed, Exited. Clearing `confirmed` prepares the next step.
        const bool tested = overlap.first->untested || overlap.second->untested;
        if (!std::exchange(overlap.confirmed, false) && tested) {
            news.push_back({Kind::Exited, pair});
            entry = overlaps.erase(entry);
        } else {
            news.push_back({std::exchange(overlap.reported, true) ? Kind::Stayed : Kind::Entered, pair});
            ++entry;
        }
    }
}

void Contacts::TestAgainstCandidates(PlacedCollider& collider)
{
    for (PlacedCollider* other : candidates) {
        // If both have changed, each finds the other, and the one with the lower id does the test:
        // of 3 and 7, 7 skips 3 and 3 tests 7. The collider also finds itself, but IsTriggered
        // turns that down because the bodies are equal.
        const bool othersTurn = other->untested && other->id < collider.id;
        // An entry that exists already is kept, and with it the memory of having been reported.
        if (!othersTurn && IsTriggered(collider, *other))
            overlaps.try_emplace(std::minmax(collider.id, other->id), &collider, other).first->second.confirmed = true;
    }
}

void Contacts::FindCollisions(const Simulation& simulation)
{
    const auto pairOf = [](const Simulation::Touch& touch) { return Pair(touch.first, touch.second); };
    simulation.ListTouches(touches);
    // Brings repeated touches of a pair together, so that the loop can skip them, and leaves
    // `touching` in order for the binary search in the next step.
    std::ranges::sort(touches, {}, pairOf);

    touchingBefore.swap(touching);
    touching.clear();
    for (const Simulation::Touch& touch : touches) {
        if (!touching.empty() && touching.back() == pairOf(touch))
            continue;
        touching.push_back(pairOf(touch));
        if (!std::ranges::binary_search(touchingBefore, touching.back()))
            news.push_back({Kind::Collided, touching.back(), touch.relativeSpeed});
    }
}

void Contacts::Report()
{
    for (const News& item : news) {
        const auto first = colliders.find(item.pair.first);
        const auto second = colliders.find(item.pair.second);
        if (first == colliders.end() || second == colliders.end())
            continue;
        // Both sides are gathered before anyone is told, because a listener may remove colliders
        // and so invalidate `first` and `second`.
        GatherHearers(first->second, second->second.collider->collider);
        GatherHearers(second->second, first->second.collider->collider);
        for (const Hearer& hearer : hearers)
            Tell(hearer, item);
        hearers.clear();
    }
    news.clear();
}

void Contacts::GatherHearers(Known& own, Collider& other)
{
    const PlacedCollider& collider = *own.collider;
    // Never gathered counts as different too, as the optional is still empty.
    if (own.listenersJoined != SceneObject::ComponentsJoined() || own.listenersBody != collider.body) {
        own.listeners.clear();
        GatherListeners(collider.collider.Object(), own.listeners);
        // A body on the collider's own object would list the same listeners twice.
        if (collider.body && &collider.body->Object() != &collider.collider.Object())
            GatherListeners(collider.body->Object(), own.listeners);
        own.listenersJoined = SceneObject::ComponentsJoined();
        own.listenersBody = collider.body;
    }
    for (const Listener& listener : own.listeners)
        hearers.push_back({listener, &other});
}

void Contacts::GatherListeners(const SceneObject& object, std::vector<Listener>& listeners)
{
    for (const auto& owned : object.Components()) {
        if (ContactListener* listener = CastComponent<ContactListener>(owned.get()))
            listeners.push_back({owned.get(), listener});
    }
}

void Contacts::Tell(const Hearer& hearer, const News& item)
{
    const Ref<Component>& component = hearer.listener.component;
    // Checked for each hearer, since those told before may have destroyed or deactivated
    // something.
    if (!component || !hearer.other || !component->Object().IsActiveInScene())
        return;
    ContactListener& listener = *hearer.listener.listener;
    try {
        switch (item.kind) {
        case Kind::Entered:
            return listener.OnTriggerEntered(*hearer.other);
        case Kind::Stayed:
            return listener.OnTriggerStayed(*hearer.other);
        case Kind::Exited:
            return listener.OnTriggerExited(*hearer.other);
        case Kind::Collided:
            return listener.OnCollisionStarted({hearer.other, item.relativeSpeed});
        }
    } catch (...) {
        // Caught for each call, so that one failing listener doesn't keep the news from the
        // others.
        Logger::CurrentException(component.Get());
    }
}

} // namespace engine
