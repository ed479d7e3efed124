// What the owner of a soldier sends, and how the copies play it back.

#include "engine/realtime/Realtime.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/soldier/SoldierController.h"

void SoldierController::SetAnimatorScales()
{
    networkView->Call(SendTo::AllBuffered, "UpdateAnimatorParams", PlayerId(), Speed(), ReloadTime());
}

// Sends one state of this soldier. An early return writes nothing at all, so the copies' buffers
// get no half-filled state.
void SoldierController::WriteState(StateWriter& state)
{
    if (!IsAvailable() || (IsBot() && !Status().IsBotAiActive()))
        return;

    // Also when nothing has changed: the master throws out a player whose copy hears nothing.
    state.Write(Body()->Position(), Body()->Rotation(), Vector2(XAxisControl(), YAxisControl()), aimingAngles,
                camSightPoint, gunSightPoint);
}

void SoldierController::ReadState(StateReader& state, const Sent& sent)
{
    // Comes before the check below, so that even a state that is dropped counts as a sign of life.
    MarkActivity();
    // A braced list is evaluated from left to right, so the reads follow the order of the struct's
    // members. Moving a member in SoldierState means changing WriteState too.
    const SoldierState received{.timestamp = sent.time,
                                .pos = state.Read<Vector3>(),
                                .rot = state.Read<Quaternion>(),
                                .controls = state.Read<Vector2>(),
                                .aimingAngles = state.Read<Vector2>(),
                                .camSightPoint = state.Read<Vector3>(),
                                .gunSightPoint = state.Read<Vector3>()};
    // One NaN in the buffer would spread through the blending into the pose. By now the whole
    // state has been read, so dropping it leaves nothing of it in the stream.
    if (received.IsSound())
        bufferedStates.Add(received);
    else
        Logger::Warning("Dropped a state that is not finite", this);
}

void SoldierController::MoveClone()
{
    // The count is tested because At must not be called on an empty ring.
    if (!IsAvailable() || IsDead() || !IsCanMove() || bufferedStates.Count() == 0)
        return;

    // Plays the copy a little in the past, so that there is usually a state on either side of the
    // moment to blend.
    const SoldierState state = bufferedStates.At(Realtime::NetworkTime() - INTERPOLATION_BACK_TIME);
    Object().SetPose(state.pos, state.rot);
    // The first move after a respawn starts a wait of INTERPOLATION_BACK_TIME; the second flag,
    // raised at its end, shows the copy on the next move. Shown earlier, it could still be seen at
    // places from before the respawn. The exchange makes each step happen once.
    if (std::exchange(recentlyRespawnedForClone, false))
        ShowCloneWhenCaughtUp();
    if (std::exchange(recentlyRespawnedForCloneInterpolationSync, false))
        ShowClone();

    RotateCloneThings(state.camSightPoint);
    AfterSetPositionSync(state.controls);
    gunSightPointSync = state.gunSightPoint;
    aimingAngles = state.aimingAngles;
}

void SoldierController::RotateCloneThings(Vector3 point)
{
    camSightPoint = point;
    if (!isMove)
        ShowStandingTurn(point);
    SpineRot(point);
    if (IsAiming() && weaponKit)
        weaponKit->Object().LookAt(point);
}

void SoldierController::AfterSetPositionSync(Vector2 controls)
{
    // Controls inside the dead zone become zero, so that small noise does not set a standing copy
    // walking.
    isMove = IsBeyondDeadZone(controls);
    // MoveClone places the parent object, so the body goes back to its origin and cannot drift
    // away from it.
    Body()->SetLocalPose({}, NO_ROTATION);
    SetControls(isMove ? controls : Vector2());
    UpdateCurrentSpeeds();
}

Routine SoldierController::ShowCloneWhenCaughtUp()
{
    co_await Seconds(static_cast<float>(INTERPOLATION_BACK_TIME));
    recentlyRespawnedForCloneInterpolationSync = true;
}

void SoldierController::ShowClone()
{
    SetIsVisible(true);
    SetCollidersEnabled(true);
}
