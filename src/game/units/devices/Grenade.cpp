/*
 * Adds holding and throwing to the mine. Deactivate sets the held state; Throw frees the body,
 * gives it a velocity and calls Activate, which starts the arming delay and the fuse. Contacts
 * pass through OnTouch, which looks for victims once the grenade is thrown. The blast itself is
 * the inherited RadiusExplode.
 */
#include "game/units/devices/Grenade.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/BattleController.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/soldier/SoldierController.h"

REGISTER_COMPONENT(Grenade);

void Grenade::Describe(Fields& field)
{
    Landmine::Describe(field);
    field.Required("coll", coll);
    field.Required("trig", trig);
    field("correctingCol", correctingCol);
    field.Required("rb", rb);
    field("trail", trail);
}

void Grenade::OnNetworkCreated(const NetworkCreation& creation)
{
    Landmine::OnNetworkCreated(creation);
    if (trail)
        trail->SetActive(false);
}

void Grenade::OnStart()
{
    // Copies get no throw, so they show the trail by the clock of the owner's.
    if (!(soldier && soldier->IsMain()))
        CallAfter(TIME_TO_ACTIVATE_TRAIL, BIND(ActivateTrail));
}

void Grenade::ApplyParameters()
{
    // Unlike the base version this schedules no Activation: arming begins in Activate, so a
    // grenade still in the hand is not armed.
    SetRadius(consumableInfo->activationRadius);
}

void Grenade::Deactivate()
{
    rb->SetKinematic(true);
    coll->SetTrigger(false);
    trig->SetTrigger(true);
    if (correctingCol)
        correctingCol->SetTrigger(true);
}

void Grenade::DisableColliders()
{
    if (!Object().IsActiveInScene() || !coll || !trig)
        return;
    coll->SetEnabled(false);
    trig->SetEnabled(false);
    if (correctingCol)
        correctingCol->SetEnabled(false);
}

void Grenade::UseSmallCollider(bool on)
{
    if (!Object().IsActiveInScene() || !coll || !trig)
        return;
    // The solid capsule is enabled in both cases; only the trigger sphere follows the flag.
    trig->SetEnabled(!on);
    coll->SetEnabled(true);
}

void Grenade::ActivateTrail()
{
    if (trail)
        trail->SetActive(true);
}

void Grenade::Throw(Vector3 direction)
{
    // The body leaves its kinematic state before it is given a velocity, so that physics carries
    // the throw.
    rb->SetKinematic(false);
    rb->SetVelocity(LaunchVelocity(direction));
    inProcess = true;
    Activate();
    coll->SetTrigger(false);
}

Vector3 Grenade::LaunchVelocity(Vector3 direction) const
{
    constexpr float ZERO_DIRECTION = 1e-10f;
    const Ref<BattleController> battle = BattleController::Instance();
    const float force = battle ? battle->multiplerGrenadeForceMedium : 30;
    // Compares the squared length, so directions shorter than 0.00001 count as zero and are never
    // normalized.
    if (SquaredLength(direction) < ZERO_DIRECTION)
        return {};

    Vector3 velocity = Normalized(direction) * force;
    if (!soldier || !soldier->CannonEnd())
        return velocity;

    const Vector3 aim = soldier->CamSightPoint() - soldier->WeaponPosition();
    const auto hit = Physics::Raycast(soldier->CannonEnd()->Position(), aim, AIM_DISTANCE, BattleController::HitMask());
    // The throw heads from the grenade itself to the point hit, not along the ray. At force 30, a
    // point straight ahead on z gives (0, 2, 30).
    if (hit)
        return Normalized(hit->point - Object().Position()) * force + Vector3(0, AIMED_LIFT, 0);
    return velocity + soldier->Object().Right() * BLIND_SIDEWAYS + Vector3(0, BLIND_LIFT, 0);
}

void Grenade::Activate()
{
    if (IsMine()) {
        ActivateTrail();
        CallAfter(consumableInfo ? consumableInfo->activationTime : 0, BIND(Activation));
    }
    // The fuse runs on every copy that calls this, but ForceExplode ignores it on copies that do
    // not own the grenade.
    CallAfter(Random::Range(MIN_FUSE, MAX_FUSE), BIND(KillMePls));
}

void Grenade::OnTouch(Collider& other)
{
    if (inProcess)
        return CheckVictimForExplode(other);

    // Before the throw, touching terrain or default geometry makes the owner's soldier let go
    // through UnexpectedThrow.
    static const LayerMask walls = Layers::Mask({"Terrain", "Default"});
    if (IsMine() && soldier && walls.Has(other.Object().Layer()))
        soldier->UnexpectedThrow();
}

void Grenade::CheckVictimForExplode(Collider& other)
{
    // A second touch in the same frame must not blow it up twice.
    if (exploded || !IsMine() || !IsConfigured())
        return;

    // Contact does not wait for `activated`, as it does for a mine: a thrown grenade can go off on
    // an enemy before it is armed.
    const Ref<VehicleController> unit = UnitOf(other);
    if (!unit) {
        const Ref<BaseTurret> device = DeviceOf(other);
        if (device && IsEnemyDevice(*device))
            RadiusExplode(-1);
        return;
    }
    if (inProcess && IsEnemyUnit(unit))
        RadiusExplode(-1);
}
