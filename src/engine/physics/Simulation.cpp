/*
 * Runs a Bullet world in which free bodies, each a compound of parts, move among fixed shapes, and
 * lists the pairs that touch. A free body is configured, placed and given its velocities before
 * Step; afterwards StopAtWhatItSkipped pulls back a fast one, and ListTouches reads the contacts.
 * Both kinds of solid store the address of their parts in Bullet's user pointer, which leads from
 * a contact or sweep hit back to ids and layers. The solids use the simulation in their
 * destructors, so they must be gone before it is.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/Conversions.h"
#include "engine/physics/LayerTable.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

namespace {

constexpr float FRICTION = 0.7f; ///< Of what stands still. Bullet multiplies those of the two sides.
// Below both this speed and the spin under it, for as long as Bullet's deactivation time, a body
// may fall asleep.
constexpr float RESTING_SPEED = 0.1f;
constexpr float RESTING_SPIN = 0.15f;
constexpr float LEAST_INERTIA = 1e-3f; ///< For each kilogram.
constexpr float SWEPT_SHARE = 0.8f;
constexpr float GRAZING_DEPTH = 0.01f;
constexpr int POOLED_CONTACTS = 256;
constexpr int NO_LAYER = -1;

/// A shape's user index is its collider's layer. A whole compound has none and leaves the question to its parts.
bool PartsMeet(const btCollisionShape* first, const btCollisionShape* second)
{
    // Bullet gives a new shape the user index -1, so a compound that MarkLayers never touches
    // counts as NO_LAYER.
    return first->getUserIndex() == NO_LAYER || second->getUserIndex() == NO_LAYER ||
           LayerTable::Get().Meet(first->getUserIndex(), second->getUserIndex());
}

// Replaces Bullet's default test, which compares group and mask both ways. Here one way is enough
// only while layers meet mutually. Pairs without a rigid body are dropped, so fixed solids never
// pair with each other.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override
    {
        const auto isFree = [](btBroadphaseProxy* proxy) {
            return btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject)) != nullptr;
        };
        return (first->m_collisionFilterGroup & second->m_collisionFilterMask) && (isFree(first) || isFree(second));
    }
};

// These sizes are no limits: when a pool is used up, Bullet takes further manifolds and algorithms
// from the heap.
btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = POOLED_CONTACTS;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_CONTACTS;
    return pools;
}

/// The layers that the parts are on, and those that they meet.
std::pair<int, int> MarkLayers(std::span<const SolidPart> parts)
{
    // One bit a layer: parts on layers 1 and 3 give own = 2 | 8 = 10. A layer must therefore be a
    // valid bit number of an int. The index is written to the shape itself, so a shape carries one
    // layer at a time.
    int own = 0, met = 0;
    for (const SolidPart& part : parts) {
        part.shape->Native().setUserIndex(part.layer);
        own |= 1 << part.layer;
        met |= LayerTable::Get().MetBy(part.layer);
    }
    return {own, met};
}

const SolidParts& PartsOf(const btCollisionObject* object)
{
    return *static_cast<const SolidParts*>(object->getUserPointer());
}

/// For a mesh, which is its object's only part, the index is a triangle's.
const SolidPart& PartAt(const SolidParts& made, int index)
{
    // With three parts, index 2 gives the third. With one part, triangle 37 and Bullet's -1 for no
    // index both give the first. The list must not be empty.
    return made.parts[index >= 0 && index < std::ssize(made.parts) ? index : 0];
}

} // namespace

// The order matters: the world points to the members above it and is destroyed before them.
struct Simulation::Native {
    PairFilter filter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : native(std::make_unique<Native>())
{
    // This callback is global to the process, so all simulations share it.
    gCompoundChildShapePairCallback = PartsMeet;
    native->world.getPairCache()->setOverlapFilterCallback(&native->filter);
    native->world.setGravity({0, 0, 0});
    // Bullet then refreshes the bounds of active objects only, so whatever moves a sleeping body
    // must also wake it.
    native->world.setForceUpdateAllAabbs(false);
    // Pairs are sorted before they are processed, so that their order doesn't depend on the pair
    // cache's history.
    native->world.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

Simulation::~Simulation() = default;

void Simulation::Step(float seconds)
{
    // Zero substeps make Bullet advance once by the whole time: 0.02 s is one step of 0.02 s, not
    // one of 1/60 s with a remainder kept for later.
    native->world.stepSimulation(seconds, 0);
}

void Simulation::ListTouches(std::vector<Touch>& touches) const
{
    touches.clear();
    for (int index = 0; index < native->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *native->dispatcher.getManifoldByIndexInternal(index);
        const SolidParts& first = PartsOf(manifold.getBody0());
        const SolidParts& second = PartsOf(manifold.getBody1());
        if (manifold.getNumContacts() == 0 || first.parts.empty() || second.parts.empty())
            continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        // The lower id comes first, so ids 9 and 4 give (4, 9) whichever body Bullet lists first.
        // The braces make minmax return values; with two plain arguments it would return
        // references to temporaries.
        const auto [low, high] = std::minmax({PartAt(first, point.m_index0).id, PartAt(second, point.m_index1).id});
        // The solver has already changed the bodies' own velocities by now, hence the remembered
        // ones. Two manifolds between the same parts give two entries.
        touches.push_back({low, high, Distance(first.velocityBeforeStep, second.velocityBeforeStep)});
    }
}

/// A body that rests on something doesn't notice by itself that the thing has moved or gone.
void Simulation::WakeAround(const btCollisionObject& object)
{
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override
        {
            static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
            return true;
        }
    } waker;
    // Fixed solids aren't counted here, so zero means that there is no body to wake.
    if (native->world.getNumCollisionObjects() == 0)
        return;
    // The object needs a broad phase handle. These are the bounds last stored there, which may be
    // those of a place it has just left. Fixed solids found by the test ignore activate, because
    // Bullet flags them as static.
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    native->broadphase.aabbTest(proxy.m_aabbMin - margin, proxy.m_aabbMax + margin, waker);
}

// A fixed solid is known to the broad phase alone. The world walks all of its own objects several times a step.
FixedSolid::FixedSolid(Simulation& simulation, SolidPart part)
    : simulation(simulation), made{{std::move(part)}}, object(std::make_unique<btCollisionObject>())
{
    const Shape& shape = *made.parts[0].shape;
    object->setCollisionShape(&shape.Native());
    // Bullet keeps this address, so the solid must stay where it is in memory.
    object->setUserPointer(&made);
    object->setFriction(FRICTION);
    // Bullet skips a pair when neither side is active, so a body asleep on a fixed solid costs no
    // contact tests.
    object->setActivationState(ISLAND_SLEEPING);
    object->setWorldTransform(ToNative(shape.position, shape.rotation));

    const Bounds bounds = shape.WorldBounds();
    const auto [own, met] = MarkLayers(made.parts);
    object->setBroadphaseHandle(simulation.native->broadphase.createProxy(
        ToNative(bounds.Min()), ToNative(bounds.Max()), shape.Native().getShapeType(), object.get(), own, met,
        &simulation.native->dispatcher));
    simulation.WakeAround(*object);
}

FixedSolid::~FixedSolid()
{
    simulation.WakeAround(*object);
    // The base class's version is named because it takes the object out of the broad phase without
    // needing it in the world's list.
    simulation.native->world.btCollisionWorld::removeCollisionObject(object.get());
}

bool FixedSolid::Is(const Shape& shape, int layer) const
{
    return made.parts[0].shape.get() == &shape && made.parts[0].layer == layer;
}

void FixedSolid::FollowShape()
{
    const Shape& shape = *made.parts[0].shape;
    // Before the update this wakes what lay at the old place; the second call, after it, wakes
    // what is at the new one.
    simulation.WakeAround(*object);
    object->setWorldTransform(ToNative(shape.position, shape.rotation));
    simulation.native->world.updateSingleAabb(object.get());
    simulation.WakeAround(*object);
}

FreeSolid::FreeSolid(Simulation& simulation, std::vector<SolidPart> parts)
    : simulation(simulation), made{std::move(parts)}, compound(std::make_unique<btCompoundShape>(false))
{
    for (const SolidPart& part : made.parts)
        compound->addChildShape(ToNative(part.offset, part.rotation), &part.shape->Native());
    // The mass of 1 only makes the body dynamic until Configure sets the real one. Without a
    // motion state, the body's own transform is the one to read.
    body = std::make_unique<btRigidBody>(1, nullptr, compound.get());
    body->setUserPointer(&made);
    // Drops the gyroscopic force that Bullet turns on by default.
    body->setFlags(0);
    body->setSleepingThresholds(RESTING_SPEED, RESTING_SPIN);
}

FreeSolid::~FreeSolid()
{
    // A body that was never placed has no broad phase handle, which WakeAround needs.
    if (!body->isInWorld())
        return;
    simulation.WakeAround(*body);
    simulation.native->world.removeRigidBody(body.get());
}

// Parts must match in number and order, and shapes by identity: an equal form in another Shape
// object doesn't count.
bool FreeSolid::IsMadeOf(std::span<const SolidPart> parts) const
{
    return std::ranges::equal(made.parts, parts, [](const SolidPart& mine, const SolidPart& other) {
        constexpr float SAME_PLACE = 1e-3f;
        // A soldier's figure turns inside his body, which changes nothing for an upright capsule.
        const bool sameTurn = mine.shape->Form().kind == ShapeForm::Kind::Capsule
                                  ? Distance(mine.rotation * Axis::UP, other.rotation * Axis::UP) < SAME_PLACE
                                  : SameRotation(mine.rotation, other.rotation);
        return mine.shape == other.shape && mine.layer == other.layer &&
               Distance(mine.offset, other.offset) < SAME_PLACE && sameTurn;
    });
}

void FreeSolid::Configure(const Nature& nature)
{
    // Zeroed whole: the shape fills only three lanes, and the floor below compares all four.
    btVector3 inertia(0, 0, 0);
    compound->calculateLocalInertia(nature.mass, inertia);
    // Keeps a tiny or thin body from spinning wildly at a slight push. At 80 kg the floor is 0.08
    // on each axis.
    inertia.setMax(btVector3(1, 1, 1) * LEAST_INERTIA * nature.mass);
    // The mass must be above zero, since Bullet makes a body of zero mass static.
    body->setMassProps(nature.mass, inertia);
    body->setFriction(nature.friction);
    // These factors hold back what contacts and forces do. A velocity set directly is not masked.
    body->setLinearFactor({1, nature.heightFrozen ? 0.f : 1.f, 1});
    body->setAngularFactor(nature.upright ? btVector3(0, 1, 0) : btVector3(1, 1, 1));
    continuous = nature.continuous;
}

// Bullet's own continuous detection passes over compound shapes. This sweeps a ball that lies just inside each part,
// so a part that is set back still overlaps what it met, and the next step handles the contact.
void FreeSolid::StopAtWhatItSkipped()
{
    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        using ClosestConvexResultCallback::ClosestConvexResultCallback;
        const btCollisionObject* own = nullptr;
        int layer = 0;

        bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != own; }

        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override
        {
            // For a hit on a compound, Bullet puts the child's number in the triangle index. A
            // plain convex shape brings no info and counts as part 0.
            const int index = hit.m_localShapeInfo ? hit.m_localShapeInfo->m_triangleIndex : 0;
            // Returning the unchanged fraction ignores this hit and lets the sweep go on to things
            // farther away.
            if (!LayerTable::Get().Meet(layer, PartAt(PartsOf(hit.m_hitCollisionObject), index).layer))
                return m_closestHitFraction;
            return ClosestConvexResultCallback::addSingleResult(hit, normalInWorldSpace);
        }
    };

    if (!continuous || !IsAwake())
        return;
    const Vector3 motion = Position() - positionBeforeStep;
    float fraction = 1;
    for (const SolidPart& part : made.parts) {
        const ShapeForm& form = part.shape->Form();
        // A box with half sizes 0.5, 0.2 and 1 gets a ball of 0.8 * 0.2 = 0.16. A capsule of
        // radius 0.3, with zero in x and z, gets 0.24. A part that moved no farther than that is
        // left to ordinary contacts.
        const float radius = SWEPT_SHARE * (form.radius + std::min({form.size.x, form.size.y, form.size.z}));
        if (Length(motion) <= radius)
            continue;
        // The rotation after the step serves for both ends, so turning during the step is not
        // swept.
        const Vector3 start = positionBeforeStep + Rotation() * part.offset;
        const btSphereShape ball(radius);
        Sweep sweep(ToNative(start), ToNative(start + motion));
        sweep.own = body.get();
        sweep.layer = part.layer;
        simulation.native->world.convexSweepTest(&ball, ToNative(start, NO_ROTATION),
                                                 ToNative(start + motion, NO_ROTATION), sweep, GRAZING_DEPTH);
        fraction = std::min(fraction, sweep.m_closestHitFraction);
    }
    // The part stopped earliest decides for the whole body: a motion of 2 with a fraction of 0.25
    // ends 0.5 from the start.
    if (fraction < 1)
        body->setCenterOfMassTransform(ToNative(positionBeforeStep + motion * fraction, Rotation()));
}

void FreeSolid::Place(Vector3 position, Quaternion rotation)
{
    btDiscreteDynamicsWorld& world = simulation.native->world;
    body->setCenterOfMassTransform(ToNative(position, rotation));
    // Otherwise the jump would look like motion and be swept.
    positionBeforeStep = position;
    if (body->isInWorld()) {
        // The broad phase still has the old bounds, so this wakes what the body leaves behind.
        simulation.WakeAround(*body);
    } else {
        const auto [own, met] = MarkLayers(made.parts);
        world.addRigidBody(body.get(), own, met);
    }
    body->activate();
}

// Belongs before each step, as it records the velocity for ListTouches and the start of the sweep.
// It doesn't wake a sleeping body; Place does.
void FreeSolid::SetVelocities(Vector3 linear, Vector3 angular)
{
    made.velocityBeforeStep = linear;
    positionBeforeStep = Position();
    body->setLinearVelocity(ToNative(linear));
    body->setAngularVelocity(ToNative(angular));
}

// A body that is merely ready to sleep still counts as awake.
bool FreeSolid::IsAwake() const
{
    return body->isActive();
}

// The centre of mass is the compound's origin, from which the parts' offsets are measured.
Vector3 FreeSolid::Position() const
{
    return FromNative(body->getCenterOfMassPosition());
}

Quaternion FreeSolid::Rotation() const
{
    return FromNative(body->getOrientation());
}

Vector3 FreeSolid::Velocity() const
{
    return FromNative(body->getLinearVelocity());
}

Vector3 FreeSolid::AngularVelocity() const
{
    return FromNative(body->getAngularVelocity());
}

} // namespace engine
