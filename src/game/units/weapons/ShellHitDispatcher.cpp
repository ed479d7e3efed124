/*
 * Holds the hits dealt on this client in one static list and turns each into a `ShellHit` event
 * for the player who controls the victim. `AccumulateDamage` only appends; the interval set up in
 * `OnStart`, or a direct call of `SyncShellHits`, drains the list through `Send`. That step looks
 * the victim up, caps the damage, counts the hit if the local player dealt it, and dispatches the
 * event. The list belongs to the class and not to the component, so it has to be emptied when the
 * registered instance goes.
 */
#include "game/units/weapons/ShellHitDispatcher.h"

#include "engine/async/Stream.h"
#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/events/Dispatcher.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BaseTurret.h"

#include <algorithm>

REGISTER_COMPONENT(ShellHitDispatcher);

std::vector<ShellHitDispatcher::VehicleHit> ShellHitDispatcher::vehicleShellHits;

namespace {

// Units are searched before devices, as a victim's id may be either. Null means that neither holds
// the id any more.
const ITargetable* FindVictim(int id)
{
    if (const Ref<VehicleController> unit = BattleController::FindVehicle(id))
        return unit.Get();
    return BattleController::allTurrets.GetOr(id).Get();
}

} // namespace

EventInfo_IIIIV ShellHitDispatcher::VehicleHit::GetEI_IIIIV() const
{
    // The victim comes first here, though `VehicleHit` starts with the attacker. Receivers read
    // these integers by position.
    return {victimId, damage, attackerId, EnumNumber(shellType), hitPosition};
}

void ShellHitDispatcher::OnWake()
{
    // The first instance stays. A later one destroys itself before it can register, and so must
    // not touch the shared state on its way out.
    if (instance) {
        Logger::Error("There is more than one ShellHitDispatcher on scene. Last found deleted.", this);
        return Destroy();
    }
    instance = this;
}

void ShellHitDispatcher::OnStart()
{
    Streams::Interval(GameData::shellHitSyncInterval).Subscribe(BIND(OnTick));
}

void ShellHitDispatcher::OnDestroy()
{
    // A duplicate rejected by `OnWake` ends up here too; without this check it would unregister
    // the real instance and drop its pending hits.
    if (instance != this)
        return;

    instance = nullptr;
    // The next battle gives the same ids to others.
    vehicleShellHits.clear();
}

void ShellHitDispatcher::AccumulateDamage(int victimId, int attackerId, int damage, Vector3 hitPosition,
                                          ShellType shellType)
{
    // The braces follow the order of the struct's fields, attacker before victim, which is the
    // reverse of the parameters. Both are `int`, so the compiler would not notice a swap.
    // `shootCount` keeps its 1.
    vehicleShellHits.push_back({attackerId, victimId, shellType, damage, hitPosition});
}

void ShellHitDispatcher::SyncShellHits()
{
    // A victim of this client takes his hit inside `Send`, and what that sets off may add to the list: so the loop
    // counts, and each hit goes out as a copy, which the list's growing cannot pull away.
    for (std::size_t i = 0; i < vehicleShellHits.size(); ++i) // NOLINT(modernize-loop-convert): the list grows
        Send(vehicleShellHits[i]);
    vehicleShellHits.clear();
}

void ShellHitDispatcher::Send(VehicleHit hit)
{
    const ITargetable* victim = FindVictim(hit.victimId);
    const PlayerHandle receiver = victim ? victim->NetworkView()->Controller() : nullptr;
    if (!receiver)
        return;

    // The cap comes before the counting and the sending, so both use the same figure: a hit of 50
    // on a victim with an armor of 30 is counted and sent as 30.
    hit.damage = std::min(hit.damage, victim->Armor());
    if (hit.attackerId == BattleController::MyPlayerId())
        CountOwnHit(hit);
    Dispatcher::Send(EventId::ShellHit, hit.GetEI_IIIIV(), EventTargetType::ToSpecific, receiver->Actor());
}

void ShellHitDispatcher::CountOwnHit(const VehicleHit& hit)
{
    const auto count = [](const char* counter, int amount) {
        BattleStatisticsManager::BattleStats()[counter] += amount;
    };
    // Only `Usual` and `Melee` add to the number of hits; the other counted kinds add damage
    // alone, each to a counter of its own.
    switch (hit.shellType) {
    case ShellType::Usual:
    case ShellType::Melee:
        count(BATTLESTAT_HITS, hit.shootCount);
        return count(BATTLESTAT_GIVEN_DAMAGE, hit.damage);
    case ShellType::Landmine:
        return count(BATTLESTAT_GIVEN_DAMAGE_LANDMINE, hit.damage);
    case ShellType::Grenade:
        return count(BATTLESTAT_GIVEN_DAMAGE_GRENADE, hit.damage);
    case ShellType::Turret:
        return count(BATTLESTAT_GIVEN_DAMAGE_TURRET, hit.damage);
    case ShellType::TurretDrone:
        return count(BATTLESTAT_GIVEN_DAMAGE_TURRET_DRONE, hit.damage);
    case ShellType::ExplosiveDrone:
        return count(BATTLESTAT_GIVEN_DAMAGE_EXPLOSIVE_DRONE, hit.damage);
    case ShellType::Missile_Med:
    case ShellType::Missile_SACLOS:
    case ShellType::IRCM:
        return;
    }
}
