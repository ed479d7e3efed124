#pragma once

#include "engine/physics/Shape.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class btCollisionObject;
class btCompoundShape;
class btRigidBody;

namespace engine {

/// Counts up as colliders are switched on. Whatever needs an order goes by it, never by addresses.
using ColliderId = std::uint64_t;

/// One solid collider as the simulation knows it.
struct SolidPart {
    ColliderId id = 0;
    int layer = 0;
    std::shared_ptr<Shape> shape;
    Vector3 offset; ///< From a free solid's centre of mass.
    Quaternion rotation;
};

/// Bullet's world: the solid things, and what happens when they meet. Triggers and queries don't pass through it.
class Simulation {
public:
    struct Touch {
        ColliderId first = 0; ///< The lower one.
        ColliderId second = 0;
        float relativeSpeed = 0;
    };

    Simulation();
    ~Simulation();

    void Step(float seconds);

    /// What touched during the last step, in no order and perhaps more than once.
    void ListTouches(std::vector<Touch>& touches) const;

private:
    friend class FixedSolid;
    friend class FreeSolid;

    struct Native;

    void WakeAround(const btCollisionObject& object);

    std::unique_ptr<Native> native;
};

/// What an object of the simulation is made of.
struct SolidParts {
    std::vector<SolidPart> parts;
    Vector3 velocityBeforeStep;
};

/// A collider that the simulation never moves: it has no body, or a kinematic one.
class FixedSolid {
public:
    FixedSolid(Simulation& simulation, SolidPart part);
    ~FixedSolid();

    bool Is(const Shape& shape, int layer) const;
    void FollowShape();

private:
    Simulation& simulation;
    SolidParts made;
    std::unique_ptr<btCollisionObject> object;
};

/// A free body in the simulation. Its position is that of its centre of mass.
class FreeSolid {
public:
    struct Nature {
        float mass = 1;
        float friction = 0;
        bool upright = false;
        bool heightFrozen = false;
        bool continuous = false;
    };

    FreeSolid(Simulation& simulation, std::vector<SolidPart> parts);
    ~FreeSolid();

    bool IsMadeOf(std::span<const SolidPart> parts) const;
    void Configure(const Nature& nature);

    /// Also wakes it.
    void Place(Vector3 position, Quaternion rotation);
    void SetVelocities(Vector3 linear, Vector3 angular);

    /// After a step: sets a continuous body back to the first thing that it has flown through.
    void StopAtWhatItSkipped();

    bool IsAwake() const;
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 Velocity() const;
    Vector3 AngularVelocity() const;

private:
    Simulation& simulation;
    SolidParts made;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    bool continuous = false;
    Vector3 positionBeforeStep;
};

} // namespace engine
