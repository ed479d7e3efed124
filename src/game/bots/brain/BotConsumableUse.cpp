// When a bot reaches for what it carries.

#include "game/bots/brain/BotAI.h"
#include "game/bots/brain/BotConsumables.h"
#include "game/bots/settings/BotSettings.h"
#include "game/core/events/Dispatcher.h"
#include "game/startup/GameData.h"
#include "game/units/soldier/SoldierController.h"

namespace {

// An empty slot simply gives false. CanUse must come first, since TryUse reads settings that
// CanUse has checked. Callers give up their permission only on true, so a failed draw leaves it
// for the next occasion.
bool Use(const std::unique_ptr<IBotConsumable>& consumable)
{
    return consumable && consumable->CanUse() && consumable->TryUse();
}

} // namespace

/// Leaves only the brain's own handlers, which run before those that consumables add.
void BotAI::ResetConsumableHandlers()
{
    // Consumables subscribe lambdas that hold their own address, so these lists must be emptied
    // before a replaced set can be called again, and before the new set subscribes in its
    // constructors.
    respawnHappen = {};
    bonusPickUpHappen = {};
    reloadCompleteHappen = {};
    OnRespawnSubscribe(BIND(LaunchDrones));
    OnReloadCompleteSubscribe(BIND(AllowThrow));
}

void BotAI::SetupConsumables(BotBehaviours kind)
{
    grenadeThrow = nullptr;
    landminePlant = nullptr;
    firstAidBigUsage = nullptr;
    drone = nullptr;
    turretDrone = nullptr;
    explosiveDrone = nullptr;
    if (kind == BotBehaviours::Tutorial || !GameData::IsGame(Game::Lumbrook) || !soldier->IsBot())
        return;

    // The settings of the new kind must already be in place, because both this check and the
    // constructors read them.
    const auto make = [this]<class Settings, class Consumable>(std::unique_ptr<IBotConsumable>& slot) {
        if (botSettings->GetSettings<Settings>())
            slot = std::make_unique<Consumable>(*this);
    };
    make.operator()<BotGrenadeSettings, Bots::BotGrenade>(grenadeThrow);
    make.operator()<BotLandmineSettings, Bots::BotLandmine>(landminePlant);
    make.operator()<BotMedkitSettings, Bots::BotFirstAidBig>(firstAidBigUsage);
    make.operator()<BotDroneSettings, Bots::BotDrone>(drone);
    make.operator()<BotTurretDroneSettings, Bots::BotTurretDrone>(turretDrone);
    make.operator()<BotExplosiveDroneSettings, Bots::BotExplosiveDrone>(explosiveDrone);
}

void BotAI::OnItemTaken(const EventInfo_III& taken)
{
    if (taken.int3 != soldier->PlayerId())
        return;
    // This has to run before the mine is tried: its handler makes the mine ready, so the same
    // pickup can plant it.
    bonusPickUpHappen();
    Use(landminePlant);
}

void BotAI::OnReloadComplete(const EventInfo_I& unit)
{
    if (unit.int1 == soldier->PlayerId())
        reloadCompleteHappen();
}

void BotAI::OnArmorChanged(const EventInfo_II& health)
{
    // Each change of the bot's armour asks again, so a kit whose draw failed gets another try at
    // the next hit.
    if (health.int1 == soldier->PlayerId())
        Use(firstAidBigUsage);
}

// The drones arm themselves in handlers that run after this one. The first respawn therefore finds
// the plain and the turret drone unarmed and arms them, and the second can launch one. The plain
// drone goes first, and its launch takes the permission from the turret drone.
void BotAI::LaunchDrones()
{
    canUseDrone = true;
    UseDrone();
    UseTurretDrone();
    UseExplosiveDrone();
}

void BotAI::AllowThrow()
{
    isReloadingThrow = true;
    UseExplosiveDrone();
}

void BotAI::UseGrenade()
{
    // The permission outlives a refused throw, for example when the target is too close, until a
    // grenade really leaves.
    if (isReloadingThrow && Use(grenadeThrow))
        isReloadingThrow = false;
}

void BotAI::UseDrone()
{
    if (canUseDrone && Use(drone))
        canUseDrone = false;
}

void BotAI::UseTurretDrone()
{
    if (canUseDrone && Use(turretDrone))
        canUseDrone = false;
}

void BotAI::UseExplosiveDrone()
{
    if ((canUseDrone || isReloadingThrow) && Use(explosiveDrone)) {
        canUseDrone = false;
        isReloadingThrow = true;
    }
}
