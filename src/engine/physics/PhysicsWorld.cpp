/*
 * Runs the physics steps and carries changes between the scene's colliders and bodies, the search
 * tree, the simulation and the contacts. A changed collider waits on the stale list; Refresh fits
 * its shape, updates the tree and passes it on to the lists for the simulation and the overlap
 * tests, which Step empties. Each of these lists is mirrored by a flag in the collider, so a
 * collider stands in it at most once. Step refreshes twice, before simulating and again after the
 * bodies have moved their objects.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

namespace {

const FrameHook step(Phase::Simulation, [] { PhysicsWorld::Get().Step(Time::PHYSICS_STEP); });
const FrameHook interpolate(Phase::BeforeUpdate, [] { PhysicsWorld::Get().ShowBetweenSteps(Time::PhysicsBlend()); });

/// Keeps a collider in a list exactly while its flag is set.
void SetListed(std::vector<PlacedCollider*>& list, PlacedCollider& collider, bool PlacedCollider::* flag, bool listed)
{
    if (std::exchange(collider.*flag, listed) == listed)
        return;
    if (listed)
        list.push_back(&collider);
    else
        std::erase(list, &collider);
}

PhysicsBody* FindBody(SceneObject& object)
{
    for (SceneObject* holder = &object; holder; holder = holder->Parent().Get()) {
        // The nearest enabled body wins, beginning with the object's own; disabled ones are passed
        // over.
        if (const Ref<PhysicsBody> body = holder->Get<PhysicsBody>(); body && body->IsActiveAndEnabled())
            return body.Get();
    }
    return nullptr;
}

int DepthOf(const PhysicsBody* body)
{
    int depth = 0;
    for (Ref<SceneObject> parent = body->Object().Parent(); parent; parent = parent->Parent())
        ++depth;
    return depth;
}

} // namespace

PhysicsWorld& PhysicsWorld::Get()
{
    // Never destroyed: objects may still go while the program's statics do.
    static PhysicsWorld* const world = new PhysicsWorld;
    return *world;
}

std::unique_ptr<PlacedCollider> PhysicsWorld::Place(Collider& collider)
{
    auto placed = std::make_unique<PlacedCollider>(collider, ++lastId);
    contacts.Add(*placed);
    MarkStale(*placed);
    return placed;
}

void PhysicsWorld::Remove(PlacedCollider& collider)
{
    LeaveBody(collider);
    tree.Remove(collider);
    contacts.Remove(collider);
    SetListed(stale, collider, &PlacedCollider::stale, false);
    SetListed(animated, collider, &PlacedCollider::animated, false);
    SetListed(unsimulated, collider, &PlacedCollider::unsimulated, false);
    SetListed(untested, collider, &PlacedCollider::untested, false);
}

void PhysicsWorld::MarkStale(PlacedCollider& collider)
{
    SetListed(stale, collider, &PlacedCollider::stale, true);
}

void PhysicsWorld::AddFreeBody(PhysicsBody& body)
{
    freeBodies.push_back(&body);
}

void PhysicsWorld::RemoveFreeBody(PhysicsBody& body)
{
    std::erase(freeBodies, &body);
}

void PhysicsWorld::Refresh()
{
    // A joint moves only when somebody reads it.
    for (const auto* body : animated)
        body->collider.Object().PoseVersion();
    // So refreshing one collider can make others stale, and the list grows while it is walked.
    for (size_t index = 0; index < stale.size(); ++index) { // NOLINT(modernize-loop-convert)
        Refresh(*stale[index]);
        // The flag drops only after the refresh, so a collider that is marked during its own
        // refresh isn't queued again, while one marked later by another collider is.
        stale[index]->stale = false;
    }
    if (!stale.empty())
        tree.Tidy(static_cast<int>(stale.size()));
    stale.clear();
}

void PhysicsWorld::Refresh(PlacedCollider& collider)
{
    const bool rearranged = std::exchange(collider.rearranged, false);
    if (rearranged)
        Rearrange(collider);
    SetListed(animated, collider, &PlacedCollider::animated, collider.collider.Object().HasPoser());
    if (!collider.collider.Fit(collider.shape) && !rearranged)
        return;

    collider.bounds = collider.shape->WorldBounds();
    tree.Update(collider);
    SetListed(untested, collider, &PlacedCollider::untested, true);
    // A trigger that merely moved doesn't concern the simulation, but a rearranged one may have
    // been solid before, and its fixed solid must then go.
    if (rearranged || !collider.trigger)
        SetListed(unsimulated, collider, &PlacedCollider::unsimulated, true);
}

void PhysicsWorld::Rearrange(PlacedCollider& collider)
{
    collider.layer = collider.collider.Object().Layer();
    collider.trigger = collider.collider.IsTrigger();
    PhysicsBody* body = FindBody(collider.collider.Object());
    // Nothing needs to be told to an unchanged body here: a rearranged collider goes on to
    // UpdateFixedSolid, which sets partsChanged on the body it has by then.
    if (body == collider.body)
        return;
    LeaveBody(collider);
    collider.body = body;
    if (body)
        body->parts.push_back(&collider);
}

void PhysicsWorld::LeaveBody(PlacedCollider& collider)
{
    if (PhysicsBody* body = std::exchange(collider.body, nullptr)) {
        std::erase(body->parts, &collider);
        body->partsChanged = true;
    }
}

void PhysicsWorld::UpdateFixedSolid(PlacedCollider& collider)
{
    if (collider.body)
        collider.body->partsChanged = true;
    // A trigger, an empty shape and a part of a free body have no fixed solid, the last because
    // the body's own solid stands for it. A fixed solid that still matches shape and layer only
    // follows the shape; otherwise the old one is dropped before a new one is made.
    if (!collider.IsSolid() || (collider.body && collider.body->IsFree())) {
        collider.fixed.reset();
    } else if (collider.fixed && collider.fixed->Is(*collider.shape, collider.layer)) {
        collider.fixed->FollowShape();
    } else {
        collider.fixed.reset();
        collider.fixed =
            std::make_unique<FixedSolid>(simulation, SolidPart{collider.id, collider.layer, collider.shape});
    }
}

void PhysicsWorld::Step(float seconds)
{
    Refresh();
    for (PlacedCollider* collider : unsimulated) {
        collider->unsimulated = false;
        UpdateFixedSolid(*collider);
    }
    unsimulated.clear();
    Simulate(seconds);

    Refresh();
    contacts.FindOverlaps(untested, tree);
    for (PlacedCollider* collider : untested)
        collider->untested = false;
    untested.clear();
    contacts.Report();
}

void PhysicsWorld::Simulate(float seconds)
{
    bool anyAwake = false;
    // The compound assignment calls BeginStep for every body. A short-circuiting || would stop at
    // the first one awake and leave the others without their changes and forces.
    for (PhysicsBody* body : freeBodies)
        anyAwake |= body->BeginStep(simulation, seconds);
    if (!anyAwake)
        return;

    simulation.Step(seconds);
    contacts.FindCollisions(simulation);

    movedBodies.clear();
    for (PhysicsBody* body : freeBodies) {
        // Parents first, or a dropped weapon would be dragged along after it has been put in its place.
        if (body->EndStep())
            movedBodies.insert(std::ranges::upper_bound(movedBodies, DepthOf(body), {}, DepthOf), body);
    }
    for (PhysicsBody* body : movedBodies)
        body->Show(body->present);
}

void PhysicsWorld::ShowBetweenSteps(float blend)
{
    for (PhysicsBody* body : freeBodies)
        body->ShowBetweenSteps(blend);
}

} // namespace engine
