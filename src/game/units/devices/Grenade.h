#pragma once

#include "game/units/devices/Landmine.h"

namespace engine {
class CapsuleCollider;
class PhysicsBody;
} // namespace engine

/// A mine that the soldier takes in hand and throws. It goes off on touching an enemy unit or device, or, once armed,
/// when its fuse ends. The owner's copy flies; the others stay kinematic and follow its pose.
class Grenade : public Landmine {
public:
    static constexpr float TIME_TO_ACTIVATE_TRAIL = 0.63f;
    static constexpr float MIN_FUSE = 4;
    static constexpr float MAX_FUSE = 5;
    static constexpr float AIM_DISTANCE = 50;
    static constexpr float AIMED_LIFT = 2;
    static constexpr float BLIND_SIDEWAYS = 3;
    static constexpr float BLIND_LIFT = 3;

    void Describe(Fields& field) override;
    void OnNetworkCreated(const NetworkCreation& creation) override;

    /// Launches it from the hand; a zero direction lets it drop.
    void Throw(Vector3 direction);
    /// Starts the arming and the fuse.
    void Activate();
    /// As it is held: a kinematic body, a solid capsule and the spheres as triggers.
    void Deactivate();
    void DisableColliders();
    void UseSmallCollider(bool on);
    void ActivateTrail();

    const Ref<PhysicsBody>& Rb() const { return rb; }
    bool InProcess() const { return inProcess; }

protected:
    void OnStart() override;
    void ApplyParameters() override;
    void CheckVictimForExplode(Collider& other) override;
    void OnTriggerEntered(Collider& other) override { OnTouch(other); }
    void OnTriggerStayed(Collider& other) override { OnTouch(other); }

private:
    void OnTouch(Collider& other);
    Vector3 LaunchVelocity(Vector3 direction) const;
    void KillMePls() { ForceExplode(-1); }

    Ref<CapsuleCollider> coll;
    Ref<SphereCollider> trig;
    Ref<SphereCollider> correctingCol;
    Ref<PhysicsBody> rb;
    Ref<SceneObject> trail;
    bool inProcess = false;
};
