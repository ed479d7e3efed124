// How the owner of a soldier walks, turns and points him.

#include "engine/animation/BodyAnimator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Time.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/controls/Input.h"
#include "game/bots/brain/AutoMode.h"
#include "game/bots/brain/SoldierBotAI.h"
#include "game/units/kits/IKController.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/kits/WeaponsSpawner.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/soldier/SoldierMotion.h"
#include "game/units/weapons/FirearmsController.h"

#include <cmath>

namespace {

void Turn(PhysicsBody& body, Quaternion rotation)
{
    // Writing the pose ends the interpolation for this frame, which shows as a stutter.
    if (!SameRotation(body.Rotation(), rotation))
        body.SetRotation(rotation);
}

} // namespace

// Picks between two ways of moving throughout this code: a brain's soldier is turned through
// Body() and skips MoveBody(), while a player's is driven through the physics body rb.
bool SoldierController::IsSteeredByBrain() const
{
    return IsBot() || autoMode;
}

// Each axis is tested alone and the limit itself is still inside: (0.1, 0) and (0.08, 0.08) do not
// count as movement, (0.11, 0) does.
bool SoldierController::IsBeyondDeadZone(Vector2 axes)
{
    constexpr float DEAD_ZONE = 0.1f;
    return std::abs(axes.x) > DEAD_ZONE || std::abs(axes.y) > DEAD_ZONE;
}

// In auto mode the brain replaces the player's input, and without a brain the axis rests at zero.
// The X and Y axes follow the same pattern.
float SoldierController::TurretAxisControl() const
{
    if (!autoMode)
        return VehicleController::TurretAxisControl();
    return soldierBotAI ? soldierBotAI->BotTurretAxisControl() : 0;
}

float SoldierController::XAxisControl() const
{
    if (!autoMode)
        return VehicleController::XAxisControl();
    return soldierBotAI ? soldierBotAI->BotXAxisControl() : 0;
}

float SoldierController::YAxisControl() const
{
    if (IsDead() || !IsCanMove())
        return 0;
    if (!autoMode)
        return Input::GetAxis("Move Forward/Backward");
    return soldierBotAI ? soldierBotAI->BotYAxisControl() : 0;
}

bool SoldierController::FirePrimaryBtn() const
{
    return !autoMode && VehicleController::FirePrimaryBtn();
}

// The order matters: the controls are read once, the move flag is set from them, and that flag
// then picks how the body turns.
void SoldierController::MovePlayer()
{
    if (animator->Bool(SoldierMotion::IS_DEAD))
        return;

    const Vector2 axes(XAxisControl(), YAxisControl());
    UpdateAnimatorSprint();
    SetControls(axes);
    if (!IsSteeredByBrain())
        MoveBody(axes);
    UpdateMoveFlag(axes);

    if (isMove)
        MoveBodyRot();
    else
        StandBodyRot(camSightPoint);
    // Comes after the body's turn, since the spine's angles are measured against the direction the
    // body faces.
    SpineRot(camSightPoint);

    if (IsAiming() && weaponKit) {
        SwayWeapon();
        weaponKit->Object().LookAt(camSightPoint);
        if (startAiming)
            return WaitForAim();
    } else if (firearms->ReloadingState() && !IsSteeredByBrain()) {
        // A player's reload while he is not aiming arms the delay again, so his next aim has to
        // last through WaitForAim() before he may fire.
        waitinTime = 0;
        startAiming = true;
        firePermission = false;
    }

    if (!IsSteeredByBrain() && rb->CenterOfMass() != centerOfMass)
        rb->SetCenterOfMass(centerOfMass);
    UpdateCurrentSpeeds();
}

// Takes the horizontal speed from the animation and the vertical speed from physics. A ray from
// one unit above his position tells whether he has ground within reach.
void SoldierController::MoveBody(Vector2 axes)
{
    const float rise = rb->Velocity().y;
    if (Physics::Raycast(Body()->Position() + Axis::UP, Axis::DOWN, BEGIN_FALL)) {
        const Vector3 velocity = GetAdjustedVelocity();
        rb->SetVelocity(WithY(velocity, rise));
        if (axes != Vector2()) {
            // Movement has to free the height that standing still may have frozen, or he could not
            // follow a slope.
            rb->SetHeightFrozen(false);
            StepOntoLowEdge(velocity);
        } else if (std::abs(rise) <= LADDER_SPEED_SLIP_LIMIT)
            rb->SetHeightFrozen(true); // Or he would slide down a slope.
    } else {
        rb->SetHeightFrozen(false);
        // Off the ground he can only go down: an upward speed of 2 becomes -2, and a fall at -5
        // stays as it is.
        rb->SetVelocity(WithY(rb->Velocity(), -std::abs(rise)));
    }
    KeepUpright();
}

/// The round foot of his capsule rides over a kerb, but stops at a higher edge, such as a ramp's side, that a player
/// expects to walk onto. One in his way this frame, no higher than his knees and with room above it, lifts him onto it.
void SoldierController::StepOntoLowEdge(Vector3 velocity)
{
    constexpr float STEP_HEIGHT = 0.4f;
    constexpr float SKIN = 0.05f;          ///< Keeps the probes clear of what he stands on and leans against.
    constexpr float LEAST_STANDING = 0.7f; ///< The upward share of a normal that he can stand on: up to 45 degrees.
    const Vector3 way = WithY(velocity, 0);
    // Too slow a movement has no useful direction to normalise and nothing to step onto.
    if (Length(way) < MOVEMENT_SPEED_THRESHOLD)
        return;

    const Vector3 direction = Normalized(way);
    const Vector3 feet = rb->Position();
    const float radius = bodyColliderStandalone->Radius();
    const auto sweep = [&](Vector3 from, Vector3 towards, float distance) {
        return Physics::SweepSphere(from, radius - SKIN, towards, distance, Physics::DefaultMask(), TriggerRule::Skip);
    };
    // Covers the way he goes in this frame or physics step, whichever is longer, plus two skins.
    // At speed 5 over 0.02 seconds that is 0.1 + 0.1 = 0.2.
    const float reach = SKIN * 2 + Length(way) * std::max(Time::Delta(), Time::PHYSICS_STEP);
    // The sphere is one skin smaller than the foot and its centre one skin higher, so its lowest
    // point is 0.1 above the ground and the floor itself is not taken for an edge.
    const Vector3 shins = feet + Axis::UP * (radius + SKIN);
    const std::optional<RayHit> edge = sweep(shins, direction, reach);
    // Goes on only if something is in the way, it is too steep to walk up, and the same sweep 0.4
    // higher is free. A wall fails the last test.
    if (!edge || edge->normal.y >= LEAST_STANDING || sweep(shins + Axis::UP * STEP_HEIGHT, direction, reach))
        return;

    // Looks down from 0.45 above his feet, slightly past the edge, to find the surface he would
    // stand on.
    const Vector3 overEdge = WithY(edge->point, feet.y + STEP_HEIGHT + SKIN) + direction * SKIN;
    const std::optional<RayHit> top =
        Physics::Raycast(overEdge, Axis::DOWN, STEP_HEIGHT + SKIN, Physics::DefaultMask(), TriggerRule::Skip);
    const float rise = top ? top->point.y - feet.y : 0;
    if (!top || top->normal.y < LEAST_STANDING || rise < SKIN)
        return;
    // The centre of the capsule's upper cap. Sweeping it upwards refuses the step where a ceiling
    // is too low.
    const Vector3 head = feet + Axis::UP * (bodyColliderStandalone->Height() - radius);
    if (sweep(head, Axis::UP, rise + SKIN))
        return;
    rb->SetPosition(feet + Axis::UP * rise);
    // Drops the vertical speed, which belonged to the height he had before the lift.
    rb->SetVelocity(WithY(velocity, 0));
}

// Keeps only the turn about the vertical axis and removes any tilt that physics gave him.
void SoldierController::KeepUpright()
{
    Turn(*rb, Euler(0, EulerAngles(rb->Rotation()).y, 0));
}

Vector3 SoldierController::GetAdjustedVelocity() const
{
    return animator->RootVelocity();
}

void SoldierController::UpdateMoveFlag(Vector2 axes)
{
    isMove = IsBeyondDeadZone(axes);
    // A brain's soldier runs at once, while a player's change goes to all clients and takes effect
    // in Run().
    if (IsSteeredByBrain())
        SetRun(isMove);
    else
        SetIsTryRun(isMove);

    if (isMove) {
        // Remembers the last real direction. When he stops, the axes are already near zero, and
        // SetIsTryRun() needs this one to choose the stop.
        prevAxis = axes;
        MarkActivity();
    } else {
        ikController->Stop();
    }
}

void SoldierController::SetIsTryRun(bool value)
{
    // Exchange returns the old value, so the network call is made only when the state changes, not
    // every frame.
    if (std::exchange(tryRun, value) == value)
        return;

    networkView->Call(SendTo::All, "Run", PlayerId(), value);
    if (!value)
        SetStopDirection(prevAxis);
}

void SoldierController::Run(int /*playerId*/, bool on, const Sent& sent)
{
    if (IsFromOwner(sent))
        SetRun(on);
}

void SoldierController::MoveBodyRot()
{
    const Vector3 aim = WithY(camSightPoint - Body()->Position(), 0);
    const auto turned = [&](Vector3 forward, float seconds) {
        return LookRotation(WithY(RotateTowards(forward, aim, rotationSpeed * RADIANS_TO_DEGREES * seconds, 0), 0));
    };
    if (IsSteeredByBrain())
        return Body()->SetRotation(turned(Body()->Forward(), Time::Delta()));

    // The speed holds for a whole physics step, so after a shorter frame it would carry him past the aim.
    const float seconds = std::max(Time::Delta(), Time::PHYSICS_STEP);
    const Quaternion present = rb->Rotation();
    // The turn becomes a speed that physics carries out: 3 degrees in 0.02 seconds is 150 degrees,
    // or about 2.6 radians, per second.
    const float degrees = DeltaAngle(EulerAngles(present).y, EulerAngles(turned(present * Axis::FORWARD, seconds)).y);
    rb->SetAngularVelocity(Axis::UP * (degrees * DEGREES_TO_RADIANS / seconds));
}

void SoldierController::StandBodyRot(Vector3 point)
{
    ShowStandingTurn(point);
    const Vector3 aim = WithY(point - Body()->Position(), 0);
    // With the point straight above or below him, the flattened vector is zero and gives no
    // direction to look in.
    if (SamePosition(aim, {}))
        return;

    if (IsSteeredByBrain()) {
        Body()->SetRotation(LookRotation(aim));
    } else {
        rb->SetRotation(LookRotation(aim));
        rb->SetAngularVelocity(Axis::UP * animator->AngularVelocity().y);
    }
}

Vector2 SoldierController::GetAimingDirection(Vector3 local)
{
    const float sideways = local.x > 0 ? 1 : -1;
    return {local.z > 0 ? std::atan2(local.x, local.z) : sideways, std::atan2(local.y, std::hypot(local.x, local.z))};
}

void SoldierController::SpineRot(Vector3 point)
{
    constexpr float MOST_RADIANS = 0.3f;
    const Vector2 angles =
        IsMine() ? GetAimingDirection(Body()->DirectionToLocal(point - WeaponPosition())) : aimingAngles;
    const bool isLimited = !IsMine() || IsSteeredByBrain();
    // Beyond 0.3 radians, about 17 degrees, the spine keeps its last pose. The limit spares only
    // the soldier whom the local player steers himself.
    if (isLimited && std::max(std::abs(angles.x), std::abs(angles.y)) > MOST_RADIANS)
        return;

    aimingAngles = angles;
    SetAimingAngles(angles);
}

void SoldierController::SwayWeapon()
{
    constexpr float SWAY = 0.1f;
    const bool isStrafing = animator->Float(SoldierMotion::X_AXIS) != 0;
    // The sway starts only from the resting position, and runLeft stops it from being started anew
    // each frame.
    if (isStrafing && !runLeft && SamePosition(weaponSpawner->Object().LocalPosition(), defaultWeaponPos)) {
        moveWeaponStream = MoveWeapon(defaultWeaponPos + Axis::RIGHT * SWAY);
        runLeft = true;
    } else if (!isStrafing && runLeft) {
        StopWeaponSway();
    }
}

Routine SoldierController::MoveWeapon(Vector3 goal)
{
    constexpr int FRAMES = 20;
    for (int frame = 1; frame <= FRAMES; ++frame) {
        co_await NextFrame();
        // Each step is measured from the resting position, not from the last one: frame 5 of 20 is
        // a quarter of the way.
        weaponSpawner->Object().SetLocalPosition(Lerp(defaultWeaponPos, goal, static_cast<float>(frame) / FRAMES));
    }
}

void SoldierController::StopWeaponSway()
{
    // The routine must stop first, or its next frame would move the weapon away from the resting
    // position again.
    moveWeaponStream.Stop();
    weaponSpawner->Object().SetLocalPosition(defaultWeaponPos);
    runLeft = false;
}

void SoldierController::WaitForAim()
{
    // The time is checked before this frame is added, so permission comes on a call after the
    // limit has been passed.
    if (waitinTime > STARTING_AIMING_TIME) {
        startAiming = false;
        firePermission = true;
    }
    waitinTime += Time::Delta();
}

void SoldierController::UpdateCurrentSpeeds()
{
    const Ref<BattleCamera> camera = BattleCamera::Instance();
    curMaxSpeed = maxSpeed * YAxisAcceleration();
    curMaxRotationSpeed = camera && camera->IsZoomed() ? ZoomRotationSpeed() : RotationSpeed();
    if (std::max(std::abs(curMaxSpeed), std::abs(curMaxRotationSpeed)) > MOVEMENT_SPEED_THRESHOLD)
        MarkActivity();
}

float SoldierController::RotationSpeed() const
{
    return maxSpeed * rotationSpeedQualifier * xAxisAcceleration;
}

float SoldierController::ZoomRotationSpeed() const
{
    // The cap applies before the acceleration: a product of 90 with a cap of 40 and an
    // acceleration of 0.5 gives 20, not 40.
    return std::min(maxSpeed * rotationSpeedQualifier, rotationSpeedInZoom) * xAxisAcceleration;
}
