/*
 * Runs a mine from placing to blast. OnNetworkCreated sets the trigger radius, starts arming on
 * the owner's copy and stands the mine on the ground. From then on trigger contacts, shots
 * reported by event and nearby blasts all lead to RadiusExplode, which strikes what is in reach
 * and destroys the object on every client. The flags `activated` and `exploded` gate those paths,
 * while `isTeamWin` tells OnDestroy to stay silent when the mine is removed without a blast.
 */
#include "game/units/devices/Landmine.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scenes.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/core/components/SoundSetItem.h"
#include "game/core/events/Dispatcher.h"
#include "game/media/quality/GraphicsLevel.h"
#include "game/server/settings/Settings.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/ShellHitDispatcher.h"

#include <set>

REGISTER_COMPONENT(Landmine);

void Landmine::Describe(Fields& field)
{
    field("vehCheckMask", vehCheckMask);
    field("explosionLowEffectPath", explosionLowEffectPath);
    field("explosionHighEffectPath", explosionHighEffectPath);
    field("explosionFromAnotherMineDelay", explosionFromAnotherMineDelay);
    field("sounds", sounds);
}

void Landmine::OnWake()
{
    // The creation data can be read before the network's creation step has run.
    if (const Ref<NetworkedObject> view = NetworkedObject::Of(*this)) {
        const WireArray& data = view->CreationData();
        // A unit that is not a soldier leaves `soldier` empty, and the mine then makes no
        // explosion sound.
        if (!data.empty() && data.front().Is<int>())
            soldier = BattleController::FindVehicle(data.front().As<int>()).As<SoldierController>();
    }
    // Each subscription here has its matching removal in OnDestroy; keep the two lists in step.
    Dispatcher::Subscribe(EventId::DestroyThisObject, BIND(NetworkDestroy));
    Dispatcher::Subscribe(EventId::DestroyAllConsumableObjects, BIND(SoftDestroy));
    Dispatcher::Subscribe(EventId::DestroyBotRelatedObjects, BIND(SoftDestroyByBot));
}

void Landmine::OnNetworkCreated(const NetworkCreation& creation)
{
    // The base step comes first: it fills networkView, which IsMine needs, and consumableInfo,
    // which ApplyParameters dereferences.
    BattleItem::OnNetworkCreated(creation);
    sphereCollider = Object().GetInChildren<SphereCollider>(Search::IncludeInactive);
    if (!IsConfigured())
        return;
    ApplyParameters();
    PutCorrectly();
}

void Landmine::ApplyParameters()
{
    SetRadius(consumableInfo->activationRadius);
    if (IsMine())
        CallAfter(consumableInfo->activationTime, BIND(Activation));
}

void Landmine::SetRadius(float radius)
{
    if (sphereCollider)
        sphereCollider->SetRadius(radius);
}

void Landmine::PutCorrectly()
{
    // The ray starts 1 m up and is 20 m long, so it finds ground down to 19 m below the mine.
    const Vector3 from = Object().Position() + Vector3(0, GROUND_SEARCH_RISE, 0);
    const auto ground = Physics::Raycast(from, {0, -1, 0}, GROUND_SEARCH_DEPTH, BattleController::TerrainLayerMask());
    if (!ground)
        return;
    // Lifts the pivot by its height above the lowest drawable: pivot at y 5 and bottom at 4.8 give
    // 0.2 along the normal. The height is measured before the mine moves or tilts.
    Object().SetPosition(ground->point + ground->normal * (Object().Position().y - GetBottomY()));
    Object().SetRotation(FromToRotation(Object().Up(), ground->normal) * Object().Rotation());
}

float Landmine::GetBottomY() const
{
    // Starting from the pivot makes the offset zero when there are no drawables, or when all of
    // them lie above it.
    float bottom = Object().Position().y;
    for (const Ref<Drawable>& drawable : Object().GetAllInChildren<Drawable>())
        bottom = std::min(bottom, drawable->WorldBounds().Min().y);
    return bottom;
}

Ref<VehicleController> Landmine::UnitOf(const Collider& collider)
{
    return collider.Object().GetInParents<VehicleController>();
}

Ref<BaseTurret> Landmine::DeviceOf(const Collider& collider)
{
    return collider.Object().GetInParents<BaseTurret>();
}

bool Landmine::IsEnemyUnit(const Ref<VehicleController>& unit) const
{
    return unit && unit->IsAvailable() && !IsFriendOfOwner(*unit);
}

bool Landmine::IsEnemyDevice(const BaseTurret& device) const
{
    return !IsFriendOfOwner(device);
}

void Landmine::CheckVictimForExplode(Collider& other)
{
    // This also runs while a contact lasts, so an enemy already standing in the sphere sets the
    // mine off once it is armed.
    if (!IsMine() || exploded || !activated || !IsConfigured())
        return;

    if (const Ref<VehicleController> unit = UnitOf(other)) {
        if (IsEnemyUnit(unit))
            RadiusExplode(-1);
        // A friendly unit ends the check here, without a search for a device.
        return;
    }
    if (const Ref<BaseTurret> device = DeviceOf(other); device && IsEnemyDevice(*device))
        RadiusExplode(-1);
}

void Landmine::RadiusExplode(int killerId)
{
    // Set before anything else, so that later contacts and ForceExplode calls find the mine spent.
    exploded = true;
    PlayExplosionSound();
    GetExplosionEffect();

    const int attackerId = killerId == -1 ? ownerId : killerId;
    // A body may have several colliders in the sphere; this set keeps it from being damaged once
    // for each.
    std::set<const Component*> struck;
    for (const Ref<Collider>& collider :
         Physics::FindInSphere(Object().Position(), consumableInfo->radius, BattleController::CommonVehicleMask())) {
        if (!collider || collider->Object().GetInParents<Landmine>().Get() == this)
            continue;

        const std::string& tag = collider->Object().Tag();
        if (tag == TAG) {
            // Neighbours go off after a delay and through ForceExplode(-1), so their unit damage
            // is credited to their own owner, not to this blast's attacker. Those unarmed or owned
            // by another client do not react.
            if (const Ref<Landmine> mine = collider->Object().GetInParents<Landmine>())
                mine->ForceExplodeWithDelay();
            continue;
        }
        if (tag == "Turret") {
            if (collider->IsTrigger())
                continue;
            const Ref<BaseTurret> device = DeviceOf(*collider);
            if (device && struck.insert(device.Get()).second)
                HitDevice(*device, attackerId);
            continue;
        }
        const Ref<VehicleController> unit = UnitOf(*collider);
        // Sides are not compared here: friends and the owner himself are passed to HitUnit too, if
        // in reach and in sight.
        if (unit && !struck.contains(unit.Get()) && CheckVictimAvailability(*unit)) {
            struck.insert(unit.Get());
            HitUnit(unit, attackerId);
        }
    }
    // Comes last, since the loop above still needs the mine's position and consumable.
    networkView->DestroyEverywhere();
}

void Landmine::HitDevice(BaseTurret& device, int /*attackerId*/)
{
    // Damage to a device is always the mine owner's, whoever set the mine off.
    const Ref<VehicleController> deviceOwner = BattleController::FindVehicle(device.OwnerID());
    // Without the device's owner there is no unit to pass as victim, so the device takes no
    // damage.
    if (!deviceOwner)
        return;
    ShellHitDispatcher::AccumulateDamage(device.ID(), ownerId, PowerAgainst(deviceOwner), {}, ShellType::Landmine);
}

void Landmine::HitUnit(const Ref<VehicleController>& unit, int attackerId)
{
    // An immune unit is still reported as hit, with 0 damage.
    const int damage = unit->IsImmuneToDamage() ? 0 : PowerAgainst(unit);
    // Only a survivor gets the explosion event: with armour 100, damage 99 sends it and damage 100
    // does not.
    if (unit->Armor() - damage > 0)
        if (const Ref<SoldierController> victim = unit.As<SoldierController>())
            victim->OnExplosionHitEvent(Object());
    ShellHitDispatcher::AccumulateDamage(unit->PlayerId(), attackerId, damage, unit->Object().Position(),
                                         UnitShellType());
}

ShellType Landmine::UnitShellType() const
{
    // The type follows the object's name, so renaming a grenade object changes how its hits are
    // reported.
    return Object().Name().find("Grenade") != std::string::npos ? ShellType::Grenade : ShellType::Landmine;
}

bool Landmine::CheckVictimAvailability(const VehicleController& unit) const
{
    const Vector3 position = Object().Position();
    // Reach is measured to the aim point, so a unit whose collider merely grazes the sphere can
    // still be out of it.
    if (Distance(unit.AimPoint(), position) > consumableInfo->radius)
        return false;
    const Vector3 eye = position + Vector3(0, SIGHT_RISE, 0);
    // CastLine reports an obstacle, so one unobstructed line of the two is enough. The start is
    // raised 0.5 m above the mine.
    return !Physics::CastLine(eye, unit.AimPoint(), vehCheckMask, TriggerRule::Skip) ||
           !Physics::CastLine(eye, unit.CritAimPoint(), vehCheckMask, TriggerRule::Skip);
}

void Landmine::ForceExplode(int killerId)
{
    // Every indirect trigger comes through this gate, so callers need not check ownership, arming
    // or an earlier blast.
    if (IsMine() && activated && !exploded && IsConfigured())
        RadiusExplode(killerId);
}

void Landmine::ForceExplodeWithDelay()
{
    ExplodeDelay();
}

Routine Landmine::ExplodeDelay()
{
    co_await Seconds(explosionFromAnotherMineDelay);
    // The state is tested after the wait, so a mine that went off meanwhile does not explode
    // again.
    ForceExplode(-1);
}

void Landmine::GetExplosionEffect() const
{
    const bool low = Settings::GraphicsLevel() < EnumNumber(GraphicsLevel::normalQuality);
    VehicleController::PlayEffect(low ? explosionLowEffectPath : explosionHighEffectPath, Object().Position(),
                                  NO_ROTATION, false);
}

void Landmine::PlayExplosionSound() const
{
    if (soldier && sounds)
        soldier->PlayGrenadeSound(Object().Position(), *sounds);
}

void Landmine::NetworkDestroy(const BattleEvent& event)
{
    const auto& shot = event.As<EventInfo_II>();
    // The event carries the view id of the object that was shot, then the player to credit.
    if (networkView && shot.int1 == networkView->ViewId())
        ForceExplode(shot.int2);
}

void Landmine::SoftDestroy()
{
    // Set on every copy, not just the owner's, because each copy's OnDestroy would otherwise show
    // a blast.
    isTeamWin = true;
    if (IsMine() && !exploded)
        networkView->DestroyEverywhere();
}

void Landmine::SoftDestroyByBot(const BattleEvent& event)
{
    // Only the master hears of the removal. Once the master has changed, the bot's mine belongs to another client and
    // stays in the battle; marking this copy would hide its blast here when it goes off.
    if (event.As<EventInfo_I>().int1 == ownerId && IsMine())
        SoftDestroy();
}

void Landmine::OnDestroy()
{
    // A mine that went off here has shown its blast already; a scene that is going shows none.
    if (!IsMine() && !isTeamWin && !Scenes::IsUnloading()) {
        GetExplosionEffect();
        PlayExplosionSound();
    }
    isTeamWin = false;
    Dispatcher::Unsubscribe(EventId::DestroyThisObject, BIND(NetworkDestroy));
    Dispatcher::Unsubscribe(EventId::DestroyAllConsumableObjects, BIND(SoftDestroy));
    Dispatcher::Unsubscribe(EventId::DestroyBotRelatedObjects, BIND(SoftDestroyByBot));
}
