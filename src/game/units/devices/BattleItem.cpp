/*
 * Turns the two integers of the creation data into an item's owner, team, record and consumable,
 * then uses them to tell friend from enemy and to work out the item's power. OnNetworkCreated has
 * to run first, because the other methods read what it stored and do not look the owner up again.
 */
#include "game/units/devices/BattleItem.h"

#include "engine/base/Numbers.h"
#include "game/battle/BattleController.h"
#include "game/startup/GameData.h"
#include "game/startup/hub/OptionsValues.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BaseTurret.h"

WireArray BattleItem::CreationData(int ownerId, int consumableId)
{
    return {WireValue(ownerId), WireValue(consumableId)};
}

void BattleItem::OnNetworkCreated(const NetworkCreation& creation)
{
    networkView = creation.networked;
    instantiationTime = creation.time;

    const WireArray& data = creation.data;
    // Size and types are checked before any element is read; on failure consumableInfo stays null,
    // which is what IsConfigured tests.
    if (data.size() != 2 || !data[CREATION_OWNER].Is<int>() || !data[CREATION_CONSUMABLE].Is<int>()) {
        Logger::Error("A placed item came without its owner and consumable", this);
        return;
    }
    ownerId = data[CREATION_OWNER].As<int>();
    const int consumableId = data[CREATION_CONSUMABLE].As<int>();
    consumableInfo = OptionsValues::consumableInfos.GetOr(consumableId);
    if (!consumableInfo)
        Logger::Error(fmt::format("A placed item names consumable {}, which the catalogue lacks", consumableId), this);
    owner = BattleController::FindVehicle(ownerId);
    if (owner) {
        ownerTeamId = owner->TeamId();
        ownerRecord = owner->data;
    }
}

bool BattleItem::IsMine() const
{
    return networkView && networkView->IsMine();
}

Ref<VehicleController> BattleItem::SelectPowerContextVeh(const Ref<VehicleController>& victim) const
{
    return consumableInfo && consumableInfo->powerContext == DamageCalcContext::Target ? victim : owner;
}

int BattleItem::PowerAgainst(const Ref<VehicleController>& victim) const
{
    const Ref<VehicleController> scaler = SelectPowerContextVeh(victim);
    if (!scaler || !consumableInfo)
        return 0;
    // With a parameter of 300 and a powerValue of 0.5 the result is 150.
    return ToInt(scaler->GetParameterForCalc(consumableInfo->powerParameter) * consumableInfo->powerValue);
}

bool BattleItem::IsOwner(const VehicleController& unit) const
{
    return unit.PlayerId() == ownerId && (!ownerRecord || unit.data == ownerRecord);
}

bool BattleItem::IsFriendOfOwner(const VehicleController& unit) const
{
    if (IsOwner(unit))
        return true;
    const Ref<BattleController> battle = BattleController::Instance();
    // An unregistered owner leaves ownerTeamId at -1; the test for >= 0 keeps that from matching a
    // unit whose team is also -1.
    return battle && battle->BattleMode() != GameMode::Deathmatch && ownerTeamId >= 0 && unit.TeamId() == ownerTeamId;
}

bool BattleItem::IsFriendOfOwner(const BaseTurret& device) const
{
    const TankData* theirs = device.OwnerRecord();
    // Equal player ids settle it unless both records are known and differ.
    if (device.OwnerID() == ownerId && (!ownerRecord || !theirs || theirs == ownerRecord.get()))
        return true;
    const Ref<VehicleController> deviceOwner = BattleController::FindVehicle(device.OwnerID());
    // The unit found by id may be a newcomer, so its record must match the device's before its
    // team counts.
    return deviceOwner && (!theirs || deviceOwner->data.get() == theirs) && IsFriendOfOwner(*deviceOwner);
}
