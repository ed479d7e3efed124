/*
 * Runs a gun as a loop over frames: find a target, check it, turn towards it, fire. The target is
 * held as an id and looked up anew at each use, so one that has left the battle reads as null. The
 * master searches and sends its choice to all copies through the turret's view, and SetTarget
 * stores it there. RotateToTarget and Attack read the target without a null check, so they may run
 * only after OnUpdate has found it accessible.
 */
#include "game/units/devices/TurretTower.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/realtime/Realtime.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/core/components/SoundSetItem.h"
#include "game/core/extensions/AudioSourceExtensions.h"
#include "game/media/pools/PoolManager.h"
#include "game/media/pools/PoolObject.h"
#include "game/units/core/TankData.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/weapons/ShellHitDispatcher.h"

#include <fmt/format.h>

REGISTER_COMPONENT(TurretTower);

namespace {

// Compared with a squared length, so it stands for a distance of about 3e-8.
constexpr float TINY_SQUARED_LENGTH = 1e-15f;

// Needs a target with a body collider, which CanBeShot makes sure of beforehand.
Vector3 BodyCentre(const ITargetable& target)
{
    return target.BodyCollider()->WorldBounds().center;
}

} // namespace

void TurretTower::Describe(Fields& field)
{
    field("damage", damage);
    field("damageType", damageType);
    field("damageFloatingK", damageFloatingK);
    field("turret", turret);
    field("firePoint", firePoint);
    field("lookPoint", lookPoint);
    field("rateOfFire", rateOfFire);
    field("rotationSpeed", rotationSpeed);
    field("needRotateTower", needRotateTower);
    field("fireRadius", fireRadius);
    field("layersCheck", layersCheck);
    field("shotEffectPath", shotEffectPath);
    field("shotSounds", shotSounds);
    field("shellType", shellType);
    // Binds the method to the name under which the master calls it; the two must stay the same.
    field.Method(BIND(SetTarget), RPC_SET_TARGET);
}

void TurretTower::OnWake()
{
    if (!firePoint)
        Logger::Error("Fire point not found!", this);
    if (!turret)
        turret = Object().GetInParents<BaseTurret>();
    audioSource = Object().Get<SoundSource>();
    if (audioSource && shotSounds)
        AudioSourceExtensions::CopyProperties(audioSource, *shotSounds);
}

ITargetable* TurretTower::Find(const Chosen& chosen) const
{
    // Vehicles and devices live in separate tables, and the flag tells which one the id belongs
    // to.
    if (chosen.isDevice)
        return BattleController::allTurrets.GetOr(chosen.id).Get();
    return BattleController::FindVehicle(chosen.id).Get();
}

ITargetable* TurretTower::Target() const
{
    return target ? Find(*target) : nullptr;
}

void TurretTower::SetTarget(int targetId)
{
    // Vehicles are tried first, so an id found in both tables means the vehicle. An unknown id
    // leaves the former target in place.
    if (BattleController::FindVehicle(targetId))
        target = Chosen{targetId, false};
    else if (BattleController::allTurrets.GetOr(targetId))
        target = Chosen{targetId, true};
    else
        Logger::Warning(fmt::format("Not found targetID: {}", targetId), this);
}

void TurretTower::OnUpdate()
{
    if (!turret || !turret->IsAppeared())
        return;

    ITargetable* aimed = Target();
    if (!aimed) {
        const double now = Realtime::NetworkTime();
        // Limits the search, which may cast a line for many candidates, to one a second: after a
        // try at 100.0 the next comes at 101.0 at the earliest, even if the target is lost in
        // between.
        if (now >= nextSearchTime) {
            ITargetable* found = nullptr;
            // The order matters: `found` is set only when GetTarget returns true, and only the
            // master gets as far as asking.
            if (Realtime::IsMaster() && searchStrategy.GetTarget(found))
                turret->NetworkView()->Call(SendTo::All, RPC_SET_TARGET, found->ID());
            nextSearchTime = now + SEARCH_WAITING_TIME;
        }
        // Looked up again because the call to all may already have stored a target here; if not,
        // the tower idles for this frame.
        aimed = Target();
        if (!aimed)
            return WaitingTarget();
    }

    if (!TargetIsAccessible(aimed)) {
        // The master alone chooses, and chooses again only once his own copy has lost the target. Another copy sees
        // where the target stands a moment late, its pose still on the way, so while only its reach is in doubt it
        // keeps the target and holds fire until it sees it too. A target that is dead or shielded, the master drops
        // as well.
        if (Realtime::IsMaster() || !CanBeShot(aimed))
            target.reset();
        return;
    }
    // Aiming goes on in every frame with an accessible target, also while the gun reloads; Attack
    // itself keeps the rate of fire.
    if (RotateToTarget())
        Attack();
}

bool TurretTower::CanBeShot(const ITargetable* candidate)
{
    // The null test comes first, so a target that has gone may be passed in. The collider is
    // required because range, sight and aim all use its centre.
    return candidate && candidate->IsAlive() && !candidate->IsInvulnerable() && candidate->BodyCollider();
}

bool TurretTower::TargetIsAccessible(const ITargetable* candidate) const
{
    if (!CanBeShot(candidate))
        return false;
    const Vector3 centre = BodyCentre(*candidate);
    // Both sides are squared, which spares a root: a radius of 150 admits squared distances up to
    // 22500.
    if (SquaredDistance(Object().Position(), centre) > fireRadius * fireRadius)
        return false;
    // Range is measured from the tower, but sight from the look point. Whatever the line meets on
    // the layers of the mask counts as cover.
    return !Physics::CastLine(LookPoint(), centre, layersCheck);
}

bool TurretTower::RotateToTarget()
{
    const Vector3 centre = BodyCentre(*Target());
    const Vector3 toTarget = centre - Object().Position();
    // So close to the centre there is no direction to turn to, and the tower counts as aimed.
    if (glm::dot(toTarget, toTarget) < TINY_SQUARED_LENGTH)
        return true;
    const Quaternion aim = LookRotation(toTarget);
    // The turn is capped per frame: a speed of 150 and a frame of 0.02 s allow a step of 3.
    Object().SetRotation(RotateTowards(Object().Rotation(), aim, rotationSpeed * Time::Delta()));
    const Vector3 forward = Object().Forward();
    // Measured after the turn, so the frame that brings the gun within the limit can already fire.
    return Angle(forward, toTarget) <= AIMED_ANGLE;
}

void TurretTower::WaitingTarget()
{
    if (!needRotateTower)
        return;
    // Idle turning runs at 0.3 of the aiming speed: 150 gives 45 a second.
    const float step = rotationSpeed * SLOW_COEFFICIENT * Time::Delta();
    const Vector3 euler = EulerAngles(Object().Rotation());
    // The pitch left from the last target is levelled first. The cast drops the fraction, so a
    // pitch of 0.8 counts as level and the spin starts. The spin is multiplied from the left,
    // which turns the tower about the world's vertical axis.
    if (static_cast<int>(euler.x) != 0)
        Object().SetRotation(RotateTowards(Object().Rotation(), Euler(0, euler.y, euler.z), step));
    else
        Object().SetRotation(Euler(0, step, 0) * Object().Rotation());
}

float TurretTower::ShotDamage(const ITargetable& victim) const
{
    // The address is compared as well as the id, since a device's id could also find a vehicle;
    // only the victim's own immunity may cancel the damage.
    if (const Ref<VehicleController> unit = BattleController::FindVehicle(victim.ID());
        unit && unit.Get() == &victim && unit->IsImmuneToDamage())
        return 0;

    float shot = damage;
    // In the two percent modes `damage` is a factor, not an amount: 0.1 against a maximum armour
    // of 2000 gives 200. With PlayerPercent a missing owner record gives 0.
    if (damageType == TurretDamageType::EnemyPercent)
        shot *= static_cast<float>(victim.MaxArmor());
    else if (damageType == TurretDamageType::PlayerPercent)
        shot *= turret->OwnerRecord() ? static_cast<float>(turret->OwnerRecord()->attack) : 0.0f;
    // Spreads the shot evenly around its value: with a factor of 0.1, a shot of 200 lands between
    // 180 and 220. Each copy draws its own number.
    return shot * (1 - Random::Range(-damageFloatingK, damageFloatingK));
}

void TurretTower::Attack()
{
    const double now = Realtime::NetworkTime();
    if (now < nextShootTime)
        return;
    ITargetable& victim = *Target();
    const Vector3 centre = BodyCentre(victim);

    if (firePoint && !shotEffectPath.empty())
        if (const Ref<PoolObject> effect = PoolManager::GetObject(shotEffectPath))
            effect->SetOrientation(firePoint->Position(), LookRotation(centre - firePoint->Position()));
    if (shotSounds && audioSource)
        shotSounds->PlayRandom(audioSource);

    // Every copy shows the shot, but only the owner's client reports its damage: one report per shot, however many
    // clients are in the room.
    const int dealt = static_cast<int>(ShotDamage(victim));
    if (turret->NetworkView() && turret->NetworkView()->IsMine())
        ShellHitDispatcher::AccumulateDamage(victim.ID(), turret->OwnerID(), dealt, victim.MyTransform().Position(),
                                             shellType);
    victim.PlayVictimHitEffect(centre, glm::normalize(Object().Forward()));

    // Only the owner sees the figures, at most one in 0.1 s; a shot in between still counts but
    // shows none. Despite its name, lastShowDamageTime holds the moment after which the next
    // figure may appear.
    if (turret->OwnerID() == BattleController::MyPlayerId() && dealt != 0 && now > lastShowDamageTime) {
        TankIndicators::TargetTakesHit(dealt, victim.ID(), victim.MyTransform().Position());
        lastShowDamageTime = now + MIN_PUASE_TO_SHOW_DAMAGE;
    }
    // The rate is in shots a minute: 60 waits 1 s, 120 waits 0.5 s. Counting from now means that a
    // long frame is not made up for by a burst.
    nextShootTime = now + 60 / rateOfFire;
}
