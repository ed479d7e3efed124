// Where a soldier aims, and whether something worth a shot is there.

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/bots/brain/SoldierBotAI.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/LayerTools.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/soldier/SoldierController.h"

namespace {

// Where the sight point is put when no ray has found anything nearer; RANGE is how far the rays
// themselves look.
constexpr float SIGHT_DISTANCE = 50;
constexpr float RANGE = 200;

// Searches upwards because a collider may sit on a child object of the soldier. No collider gives
// no soldier.
Ref<SoldierController> SoldierOf(const Ref<Collider>& collider)
{
    return collider ? collider->Object().GetInParents<SoldierController>() : nullptr;
}

} // namespace

// Leaves its result in gunsightHit and hasHit. A miss resets gunsightHit, so OnWeaponAimed()
// cannot mistake the collider of an earlier frame for the present one.
bool SoldierController::CastSight(Vector3 origin, Vector3 direction, float distance, int mask)
{
    // Triggers count: the head is one.
    const std::optional<RayHit> hit = Physics::Raycast(origin, direction, distance, mask);
    gunsightHit = hit.value_or(RayHit());
    hasHit = hit.has_value();
    return hasHit;
}

void SoldierController::Gunsight()
{
    const Ref<BattleCamera> camera = BattleCamera::Instance();
    if (!camera)
        return;

    const SceneObject& eye = *camera->CamTransform();
    // Both points start 50 units ahead of the camera. Only gunSightPoint moves to a hit;
    // camSightPoint, which the body and weapon turn to, stays at the fixed distance.
    gunSightPoint = camSightPoint = eye.Position() + eye.Forward() * SIGHT_DISTANCE;
    hasHit = false;
    MoveStaticGunsight(camSightPoint);
    if (!IsAiming() && !IsSprintAiming())
        return;

    if (CastSight(eye.Position(), eye.Forward(), RANGE, HitMask()))
        gunSightPoint = gunsightHit.point;
    // Called after a miss too, so that a target that has left the sight can be dropped.
    OnWeaponAimed();
}

void SoldierController::MoveStaticGunsight(Vector3 point)
{
    const Ref<BattleGUI> hud = BattleGUI::Instance();
    if (!hud || !hud->StaticGunsight() || !Camera::Main())
        return;

    // It keeps its depth, which is its place in the interface's drawing order.
    SceneObject& sight = hud->StaticGunsight()->Object();
    // Viewport coordinates link the two cameras: a point at (0.5, 0.5), the middle of the main
    // view, lands in the middle of the interface camera's view.
    const Vector3 place = hud->GuiCamera()->ViewportToWorld(Camera::Main()->WorldToViewport(point));
    sight.SetPosition({place.x, place.y, sight.Position().z});
}

void SoldierController::BotGunsight()
{
    const std::optional<Vector3> aimingPoint = soldierBotAI ? soldierBotAI->CurrentAimingPoint() : std::nullopt;
    if (!aimingPoint)
        return;

    const Vector3 direction = Normalized(*aimingPoint - WeaponPosition());
    camSightPoint = WeaponPosition() + direction * SIGHT_DISTANCE;
    if (!IsAiming()) {
        gunSightPoint = camSightPoint;
        hasHit = false;
        return;
    }

    // The ray starts at his own weapon, where colliders on his own layer could stop it.
    const int mask = MiscToolsCommon::ExcludeLayerFromMask(BattleController::HitMask(), OwnLayer());
    if (weaponKit && CastSight(WeaponPosition(), direction, RANGE, mask)) {
        OnWeaponAimed();
        gunSightPoint = camSightPoint = gunsightHit.point;
    }
}

void SoldierController::CloneGunsight()
{
    // A short probe around the owner's sight point finds what he has under his sight.
    constexpr float PROBE_LENGTH = 1.5f;
    // The probe starts one unit before the synchronised point, on the weapon's side, and runs 1.5
    // units, so it ends half a unit behind it. The hit serves only gunsightHit and hasHit; the
    // sight point stays as received.
    const Vector3 back = Normalized(WeaponPosition() - gunSightPointSync);
    CastSight(gunSightPointSync + back, -back, PROBE_LENGTH, HitMask());
    gunSightPoint = gunSightPointSync;
}

// Decides whether he is aimed at something worth a shot. It reads gunsightHit, so CastSight() has
// to run first.
void SoldierController::OnWeaponAimed()
{
    constexpr float LINE_OF_FIRE_RADIUS = 0.1f;

    sightedTarget = SoldierOf(gunsightHit.collider);
    if (!sightedTarget)
        isDangerousItem = IsDangerousItem(gunsightHit.collider);

    // Keeps a brain's decision steady. With a limit of 3, the next three calls repeat "aimed"
    // without checking, and the fourth decides afresh.
    if (aimingDecisionInertiaCount > 0) {
        --aimingDecisionInertiaCount;
        return AnnounceAim(PlayerId(), true);
    }

    if (!sightedTarget) {
        // With no soldier under the sight, a thin sphere is swept along the barrel to find one who
        // stands in the line of fire anyway.
        const auto hit = Physics::SweepSphere(WeaponPosition(), LINE_OF_FIRE_RADIUS, WeaponForward(), RANGE, HitMask());
        idealTarget = hit ? SoldierOf(hit->collider) : nullptr;
    }
    if (!CheckValidTarget())
        return AnnounceAim(PlayerId(), false);

    SetTarget(sightedTarget);
    // An aim already announced is not sent again on each call, unless a dangerous item is
    // involved.
    if (hasAimed && !isDangerousItem)
        return;

    if (const Ref<SoldierController> aimed = sightedTarget ? sightedTarget : idealTarget) {
        AnnounceAim(aimed->PlayerId(), true);
    } else {
        // A dangerous item has no soldier's id to send, so the state is set without the event.
        hasAimed = true;
        SetTargetAimed(true);
    }
    if (IsSteeredByBrain())
        aimingDecisionInertiaCount = aimingDecisionInertiaLimit;
}

void SoldierController::AnnounceAim(int targetId, bool aimed)
{
    Dispatcher::Send(EventId::TargetAimed, EventInfo_IIB(PlayerId(), targetId, aimed));
    hasAimed = aimed;
    SetTargetAimed(aimed);
}

bool SoldierController::IsDangerousItem(const Ref<Collider>& collider)
{
    if (!collider)
        return false;
    // A landmine counts whoever laid it, whereas a turret counts only if it is no friend.
    if (collider->Object().Tag() == "Landmine")
        return true;
    const Ref<BaseTurret> device = collider->Object().GetInParents<BaseTurret>();
    return device && !device->IsFriend(this);
}

bool SoldierController::CheckValidTarget()
{
    if (isDangerousItem)
        return true;

    const bool isTeamMode = BattleController::Instance()->IsTeamMode();
    const auto isFoe = [&](const Ref<SoldierController>& other) {
        return other && other->IsAlive() && (!isTeamMode || other->TeamId() != TeamId());
    };
    if (!isTeamMode && StaticContainer::AreFriends(sightedTarget, this))
        return false;
    // A bot may also settle for the soldier in his line of fire; a player needs a foe under the
    // sight itself.
    return isFoe(sightedTarget) || (IsBot() && isFoe(idealTarget));
}
