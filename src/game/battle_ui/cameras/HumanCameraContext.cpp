/*
 * Carries out the moves of the camera's crane. Idle and fire glide there with a pair of tweens,
 * while zooming in and out jumps at once. The context stops the outgoing strategy before it takes
 * the next, so tweens of two strategies don't pull at the same crane and field of view.
 */
#include "game/battle_ui/cameras/HumanCameraContext.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweened.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/cameras/HumanCameraMovementSettingsSO.h"

void IHumanCameraStrategy::Move()
{
    // The exchange sets the flag and tells its former value, so a second call before Stop leaves
    // the running tweens alone.
    if (std::exchange(runningCrane, true))
        return;
    BattleCamera& camera = *BattleCamera::Instance();
    MoveCrane(camera, *camera.HumanCameraMovementSettings());
}

void IHumanCameraStrategy::Stop()
{
    clipMove.Kill();
    clipFov.Kill();
    runningCrane = false;
}

void IHumanCameraStrategy::Glide(BattleCamera& camera, Vector3 position, float fov, float seconds)
{
    // Stored before the tween starts: during a glide, CraneTargetLocalPosition tells the
    // destination, not the present place.
    craneTargetLocalPosition = position;
    clipMove = TweenLocalPosition(camera.Crane()).To(position, seconds);
    clipFov = Tweened(camera.Cam(), &Camera::fieldOfView).To(fov, seconds);
}

void IHumanCameraStrategy::Jump(BattleCamera& camera, Vector3 position, float fov)
{
    craneTargetLocalPosition = position;
    camera.Crane()->SetLocalPosition(position);
    camera.Cam()->fieldOfView = fov;
    camera.CamTransform()->SetLocalPosition({});
}

void HumanCameraIdle::MoveCrane(BattleCamera& camera, const HumanCameraMovementSettingsSO& settings)
{
    Glide(camera, settings.highPosition, settings.idleFov, settings.idleTransitionTime);
}

void HumanCameraFire::MoveCrane(BattleCamera& camera, const HumanCameraMovementSettingsSO& settings)
{
    const auto wayFrom = [&](Vector3 place) {
        return std::abs(SquaredLength(settings.lowPosition) - SquaredLength(place));
    };
    // The share of the way still to go, measured in squared lengths. With low at 9, high at 25 and
    // the crane at 17, it is 8 / 16 = 0.5, so a transition time of 0.4 becomes 0.2.
    const float share = wayFrom(camera.Crane()->LocalPosition()) / wayFrom(settings.highPosition);
    Glide(camera, settings.lowPosition, settings.fireFov, share * settings.fireTransitionTime);
}

void HumanCameraZoom::MoveCrane(BattleCamera& camera, const HumanCameraMovementSettingsSO& settings)
{
    // Only the depth is dropped: a crane at (1, 2, -5) jumps to (1, 2, 0).
    Jump(camera, {Vector2(camera.Crane()->LocalPosition()), 0}, settings.zoomedFov);
    camera.SetVehicleInvisible();
}

void HumanCameraFromZoomToIdle::MoveCrane(BattleCamera& camera, const HumanCameraMovementSettingsSO& settings)
{
    Jump(camera, settings.highPosition, settings.idleFov);
    camera.SetVehicleVisible();
}

void HumanCameraContext::SetStrategy(IHumanCameraStrategy& strategy)
{
    if (humanCameraStrategy)
        humanCameraStrategy->Stop();
    humanCameraStrategy = &strategy;
}
