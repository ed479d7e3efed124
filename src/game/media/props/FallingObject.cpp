/*
 * Holds the body kinematic until a contact faster than the threshold hands it over to physics.
 */
#include "game/media/props/FallingObject.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsBody.h"

constexpr float RELATIVE_VELOCITY_THRESHOLD = 5;
constexpr float MASS = 300;

REGISTER_COMPONENT(FallingObject);

void FallingObject::OnStart()
{
    const Ref<PhysicsBody> body = Object().Get<PhysicsBody>();
    body->SetKinematic(true);
    body->SetMass(MASS);
}

void FallingObject::OnCollisionStarted(const Collision& collision)
{
    // A contact at exactly 5 is not enough, and nothing here makes the body kinematic again.
    if (collision.relativeSpeed > RELATIVE_VELOCITY_THRESHOLD)
        Object().Get<PhysicsBody>()->SetKinematic(false);
}
