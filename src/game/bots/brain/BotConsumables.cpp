/*
 * Implements the rules by which each consumable decides whether it can be used and then uses it.
 * The constructors read the settings and the catalogue once and subscribe to the brain's events,
 * which give back permissions that a use has spent. CanUse checks permission, count and situation;
 * TryUse then draws the chance where there is one, acts, and counts the use. TryUse relies on a
 * preceding CanUse, as it does not check the settings again.
 */
#include "game/bots/brain/BotConsumables.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/realtime/NetworkedObject.h"
#include "game/battle/GameManager.h"
#include "game/bots/brain/BotAI.h"
#include "game/bots/settings/BotSettings.h"
#include "game/core/events/Dispatcher.h"
#include "game/startup/GameData.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/devices/BattleItem.h"
#include "game/units/soldier/SoldierController.h"

namespace Bots {

namespace {

template <class Settings>
std::shared_ptr<Settings> SettingsOf(const BotAI& brain)
{
    return brain.GetBotSettings().GetSettings<Settings>();
}

// Both ends are excluded. With a maximum of 150 and a share of 0.5, armour of 74 passes, 75 does
// not, and neither does 0, so a dead unit is not healed.
bool IsBelowShareOfArmor(const VehicleController& unit, float share)
{
    return unit.Armor() < static_cast<float>(unit.MaxArmor()) * share && unit.Armor() > 0;
}

/// False if the server gave no such effect, so that nothing is counted as used.
bool ApplyBonusEffect(VehicleController& unit, int code)
{
    const std::shared_ptr<VehicleEffect> effect = GameData::botBonusEffects.GetOr(code);
    if (!effect) {
        Logger::Warning(Format("There is no bonus effect {0} for bots", code));
        return false;
    }
    unit.ApplyEffect(*effect);
    return true;
}

void ShowUsedOverBot(const VehicleController& unit, int code)
{
    const Ref<NetworkedObject> view = unit.NetworkView();
    // Only the client that owns the unit's view sends, as the event goes to all and would
    // otherwise arrive once from each client that ran this.
    if (view && view->IsMine())
        Dispatcher::Send(EventId::BotConsumableUsed, EventInfo_II(unit.PlayerId(), code), EventTargetType::ToAll);
}

} // namespace

// A failed draw costs neither a use nor a permission, so repeated tries add up: at a chance of
// 0.1, ten tries succeed about 65% of the time.
bool BotConsumable::Draw(const BaseBotConsumableSettings& settings)
{
    return Random::Range(0.f, 1.f) <= settings.ChanceOfActivation();
}

bool BotConsumable::IsHiddenInCatalogue(const BaseBotConsumableSettings& settings)
{
    const std::shared_ptr<ConsumableInfo> info = GameData::consumableInfos.GetOr(settings.ConsumableID());
    return !info || info->IsHidden();
}

// The grenade.

BotGrenade::BotGrenade(BotAI& brain) : BotConsumable(brain), settings(SettingsOf<BotGrenadeSettings>(brain))
{
    // Missing settings count as hidden, and the short circuit keeps the null pointer from being
    // dereferenced. The catalogue is not asked again later.
    isHidden = !settings || IsHiddenInCatalogue(*settings);
    brain.OnReloadCompleteSubscribe({&brain, [this] { OnReloadComplete(); }});
}

bool BotGrenade::AdditionalCondition() const
{
    const Ref<VehicleController>& target = botAI.Target();
    if (!permissionToThrow || !target)
        return false;
    // The limits are squares of distances.
    const Vector3 apart = target->Body()->Position() - botAI.BodyPosition();
    const float squared = Dot(apart, apart);
    // Limits of 25 and 400 allow a throw from between 5 and 20 away, both ends excluded. Comparing
    // squares spares the root.
    return squared > settings->MinDistanceToThrow() && squared < settings->MaxDistanceToThrow();
}

bool BotGrenade::CanUse()
{
    // The order matters: HasUsesLeft dereferences the settings, so they are tested first.
    return settings && !isHidden && HasUsesLeft(*settings) && AdditionalCondition();
}

bool BotGrenade::TryUse()
{
    if (!Draw(*settings))
        return false;
    botAI.SoldierControllerSlave()->BotGrenadeHandler();
    // This flag starts true while the brain's own reload flag starts false, so a first throw
    // through the brain still waits for a reload.
    permissionToThrow = false;
    ++usage;
    return true;
}

// The landmine.

BotLandmine::BotLandmine(BotAI& brain) : BotConsumable(brain), settings(SettingsOf<BotLandmineSettings>(brain))
{
    isHidden = !settings || IsHiddenInCatalogue(*settings);
    brain.OnRespawnSubscribe({&brain, [this] { OnRespawn(); }});
    brain.OnBonusPickupSubscribe({&brain, [this] { OnBoosterPickUp(); }});
}

// A new life brings back the right to plant, but a pickup from the life before no longer counts.
void BotLandmine::OnRespawn()
{
    deathClearance = true;
    readyToPlant = false;
}

void BotLandmine::OnBoosterPickUp()
{
    // Once the mine is planted, further pickups do nothing until the next respawn.
    if (deathClearance)
        readyToPlant = true;
}

bool BotLandmine::CanUse()
{
    return settings && !isHidden && HasUsesLeft(*settings) && readyToPlant && deathClearance;
}

bool BotLandmine::TryUse()
{
    if (!Draw(*settings))
        return false;
    const SoldierController& unit = *botAI.SoldierControllerSlave();
    const Ref<SceneObject> body = unit.Body();
    const int itemId = GameData::miscBattleItemId.GetOr(OptionsValues::MiscGameItem::Landmine);
    // The creation data carries the bot's player id along with the item id, which ties the mine to
    // the bot that planted it.
    NetworkedObject::Create(Format(MINE_NAME_MASK, GameManager::CurrentResourcesFolder(), "Landmine"), body->Position(),
                            body->Rotation(), BattleItem::CreationData(unit.PlayerId(), itemId));
    // The readiness may stay set, because CanUse needs this flag too and the respawn clears the
    // readiness.
    deathClearance = false;
    ++usage;
    return true;
}

// The big first aid.

BotFirstAidBig::BotFirstAidBig(BotAI& brain) : BotConsumable(brain), settings(SettingsOf<BotMedkitSettings>(brain))
{
    isHidden = !settings || IsHiddenInCatalogue(*settings);
    brain.OnRespawnSubscribe({&brain, [this] { OnRespawn(); }});
}

bool BotFirstAidBig::CanUse()
{
    return settings && !isHidden && HasUsesLeft(*settings) && deathClearance &&
           IsBelowShareOfArmor(*botAI.SoldierControllerSlave(), settings->PartOfHpRemainToActvite());
}

bool BotFirstAidBig::TryUse()
{
    if (!Draw(*settings))
        return false;
    SoldierController& unit = *botAI.SoldierControllerSlave();
    // The heal reports the new armour, which asks this kit again: it must already be spent by then.
    deathClearance = false;
    // Without an effect nothing was healed, so the kit is handed back and the use is not counted.
    if (!ApplyBonusEffect(unit, CODE)) {
        deathClearance = true;
        return false;
    }
    ShowUsedOverBot(unit, CODE);
    ++usage;
    return true;
}

// The small first aid.

BotFirstAid::BotFirstAid(BotAI& brain) : BotConsumable(brain)
{
    brain.OnRespawnSubscribe({&brain, [this] { OnRespawn(); }});
}

bool BotFirstAid::CanUse()
{
    return usage < MAX_USAGE_COUNT && deathClearance &&
           IsBelowShareOfArmor(*botAI.SoldierControllerSlave(), REMAINING_HEALTH_PART_FOR_ACTIVATION);
}

// There is no draw here, so the kit works whenever CanUse allows it and the effect exists.
bool BotFirstAid::TryUse()
{
    // Spent before the heal for the same reason as the big kit: a change of armour may ask again
    // while the effect is being applied.
    deathClearance = false;
    if (!ApplyBonusEffect(*botAI.SoldierControllerSlave(), CODE)) {
        deathClearance = true;
        return false;
    }
    ++usage;
    return true;
}

// The drones.

template <class Settings>
BotDroneBase<Settings>::BotDroneBase(BotAI& brain) : BotConsumable(brain), settings(SettingsOf<Settings>(brain))
{
    // CanUse of the drones tests only this flag before it dereferences the settings, so missing
    // settings must leave it true.
    isHidden = !settings || IsHiddenInCatalogue(*settings);
    brain.OnRespawnSubscribe({&brain, [this] { Arm(); }});
}

template <class Settings>
bool BotDroneBase<Settings>::TryUse()
{
    if (!Draw(*settings))
        return false;
    botAI.SoldierControllerSlave()->BotDroneHandler(settings->NameOfDrone(), ItemId());
    // Cleared only after a launch; a failed draw leaves the drone armed.
    readyToPlant = false;
    ++usage;
    return true;
}

BotDrone::BotDrone(BotAI& brain) : BotDroneBase(brain) {}

BotTurretDrone::BotTurretDrone(BotAI& brain) : BotDroneBase(brain) {}

int BotTurretDrone::ItemId() const
{
    return GameData::miscBattleItemId.GetOr(OptionsValues::MiscGameItem::Turret);
}

BotExplosiveDrone::BotExplosiveDrone(BotAI& brain) : BotDroneBase(brain)
{
    // This comes on top of the respawn handler from the base. Arming twice is the same as arming
    // once, so launches do not pile up.
    brain.OnReloadCompleteSubscribe({&brain, [this] { Arm(); }});
}

// The template's bodies live in this source file, so each settings type used elsewhere needs its
// instantiation here, or linking fails.
template class BotDroneBase<BotDroneSettings>;
template class BotDroneBase<BotTurretDroneSettings>;
template class BotDroneBase<BotExplosiveDroneSettings>;

} // namespace Bots
