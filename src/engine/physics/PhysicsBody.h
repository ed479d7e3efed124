#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class FreeSolid;
class Simulation;
struct PlacedCollider;

/// Joins the colliders of its object and of the descendants into one body. A free body moves its object; a kinematic
/// one only follows it. A value that is not finite is refused with an error in the log.
class PhysicsBody : public Component {
public:
    PhysicsBody();
    ~PhysicsBody() override;

    void Describe(Fields& field) override;

    /// A kinematic body has no velocity and takes no forces.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    float Mass() const { return mass; }
    void SetMass(float value);

    bool UsesGravity() const { return gravity; }
    void SetGravity(bool value) { Change(gravity, value); }

    /// The share of its velocity that it loses in a second.
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);

    /// How much it grips what it touches, multiplied by what that has; with none it slides along everything.
    float Friction() const { return friction; }
    void SetFriction(float value);

    /// From the object's position along its axes, unscaled. Until it is set, the middle of the solid colliders.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 value);

    /// Keeps a fast body from passing through a thin wall between two steps.
    bool IsContinuous() const { return continuous; }
    void SetContinuous(bool value) { Change(continuous, value); }

    /// Shows the object between its last two steps, so that it moves evenly at any frame rate.
    bool IsInterpolated() const { return interpolated; }
    void SetInterpolated(bool value) { interpolated = value; }

    /// Freezes the rotation about x and z.
    bool IsKeptUpright() const { return upright; }
    void SetKeptUpright(bool value) { Change(upright, value); }
    bool IsHeightFrozen() const { return heightFrozen; }
    void SetHeightFrozen(bool value) { Change(heightFrozen, value); }

    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value);

    /// In radians a second about each world axis.
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vector3 value);

    /// Both add up until the next step and act during that one.
    void AddForce(Vector3 force);
    void AddAcceleration(Vector3 value);

    /// The pose of the last step, which an interpolated object lags behind. Writing it moves the object too.
    Vector3 Position();
    void SetPosition(Vector3 value);
    Quaternion Rotation();
    void SetRotation(Quaternion value);

    /// While a navigation agent carries it, a free body acts as a kinematic one.
    void SetCarried(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { objectMoved = true; }

private:
    friend class PhysicsWorld;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    bool IsFree() const { return !kinematic && !carried && IsActiveAndEnabled(); }
    void Change(bool& setting, bool value);
    void UpdateFreedom();
    void ReleaseParts();
    Pose ObjectPose() const;
    void TakeWrittenPose();
    void Show(const Pose& pose);
    Vector3 MiddleOfParts() const;
    void Assemble(Simulation& simulation);
    void Accelerate(float seconds);

    /// Each tells whether the body is awake.
    bool BeginStep(Simulation& simulation, float seconds);
    bool EndStep();
    void ShowBetweenSteps(float blend);

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.7f;
    std::optional<Vector3> centerOfMass;
    bool kinematic = false;
    bool gravity = true;
    bool continuous = false;
    bool interpolated = false;
    bool upright = false;
    bool heightFrozen = false;
    bool carried = false;

    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 force;
    Vector3 acceleration;

    Pose present;
    Pose previous;
    Pose shown; ///< What the object had when we last looked, to tell the game's writes from our own.
    bool objectMoved = false;
    bool disturbed = false;
    bool partsChanged = false;
    bool listed = false;
    std::vector<PlacedCollider*> parts;
    Vector3 simulatedCenter;
    std::unique_ptr<FreeSolid> solid;
};

} // namespace engine
