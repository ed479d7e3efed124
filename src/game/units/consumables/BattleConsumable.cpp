/*
 * Runs the use of one consumable in battle: it checks stock, wait and target, applies the effects,
 * puts a thrown or laid object into the battle, reports the use and starts the reload. The stock
 * lies in the battle inventory under the consumable's id, while the wait is kept here as the time
 * at which it ends. Use drives the private steps, and a respawn sets the wait back to the first
 * delay.
 */
#include "game/units/consumables/BattleConsumable.h"

#include "engine/base/Format.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameManager.h"
#include "game/battle/StaticContainer.h"
#include "game/battle/tasks/BattleTaskAction.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BattleItem.h"
#include "game/units/soldier/SoldierController.h"

#include <algorithm>

// The members are read from consumableInfo and not from the parameter, which has been moved from
// by then. This relies on consumableInfo being declared first.
BattleConsumable::BattleConsumable(VehicleController& owner, std::shared_ptr<ConsumableInfo> info)
    : consumableInfo(std::move(info)),
      id(consumableInfo->id),
      name(consumableInfo->name),
      templateName(consumableInfo->templateName),
      owner(&owner),
      readyTime(Time::Now() + consumableInfo->firstDelay)
{
}

bool BattleConsumable::IsDronOrTurret(std::string_view name)
{
    // Looks for the word anywhere in the name, and upper and lower case matter.
    return name.find("Drone") != name.npos || name.find("Turret") != name.npos;
}

int BattleConsumable::Amount() const
{
    return BattleController::battleInventory.GetOr(id);
}

void BattleConsumable::SetAmount(int amount)
{
    BattleController::battleInventory.Set(id, amount);
}

float BattleConsumable::ReloadProgress() const
{
    if (ReadyForUse())
        return 1;
    // The share is measured against the wait that is running now. With a reload of 20 s and 5 s
    // left, the result is 0.75.
    const float wait = firstReload ? consumableInfo->firstDelay : consumableInfo->reloadTime;
    return Clamp01(1 - (readyTime - Time::Now()) / wait);
}

bool BattleConsumable::CanBeUsed(const Ref<VehicleController>& user) const
{
    // These conditions hold for all target kinds, so they come before the choice by target.
    if (!Realtime::InRoom() || Amount() <= 0 || !ReadyForUse())
        return false;

    switch (consumableInfo->targetType) {
    case ConsumableTargetType::None:
        return true;
    case ConsumableTargetType::Friend:
        return user->Target() && StaticContainer::AreFriends(user, user->Target());
    case ConsumableTargetType::Enemy:
        return user->Target() && !StaticContainer::AreFriends(user, user->Target());
    // An unknown target kind makes the consumable unusable.
    default:
        return false;
    }
}

bool BattleConsumable::Use()
{
    // All refusals come before the first effect, so a false result means that no stock is gone and
    // no wait has begun.
    if (!CanBeUsed(owner) || WouldHealInVain())
        return false;
    const bool thrown = templateName == GRENADE || IsDronOrTurret(templateName);
    // A throw needs a soldier who is not in the middle of another one.
    if (thrown && (owner->IsThrowing() || !owner.As<SoldierController>()))
        return false;

    ApplyEffects();
    if (!templateName.empty())
        PutIntoBattle();
    ReportUse();
    SetAmount(Amount() - 1);
    // Starts the wait anew, and from here on ReloadProgress measures it against reloadTime.
    readyTime = Time::Now() + consumableInfo->reloadTime;
    firstReload = false;
    return true;
}

bool BattleConsumable::WouldHealInVain() const
{
    const auto& effects = consumableInfo->effects;
    // Full armor blocks a consumable as soon as one of its effects is on armor, even if it has
    // others too.
    return effects && !IsDronOrTurret(templateName) && owner->Armor() == owner->MaxArmor() &&
           std::ranges::count(*effects, EffectDataParameterType::Armor, &VehicleEffect::type) > 0;
}

void BattleConsumable::PutIntoBattle()
{
    if (const Ref<SoldierController> soldier = owner.As<SoldierController>();
        soldier && (templateName == GRENADE || IsDronOrTurret(templateName))) {
        // The soldier's handler takes over from here, so nothing is created in this method for a
        // throw.
        soldier->ThrowConsumableHandler(templateName == GRENADE ? GRENADE_THROW : DEVICE_THROW, templateName,
                                        consumableInfo);
        return;
    }
    // Mines and the like are laid at his feet.
    NetworkedObject::Create(Format("{0}/{1}", GameManager::CurrentResourcesFolder(), templateName),
                            owner->Object().Position(), owner->Object().Rotation(),
                            BattleItem::CreationData(owner->PlayerId(), id));
}

void BattleConsumable::ApplyEffects()
{
    const auto& effects = consumableInfo->effects;
    // The effects of a drone or turret are not applied to the user or his target at the moment of
    // use.
    if (!effects || IsDronOrTurret(templateName))
        return;

    for (const VehicleEffect& effect : *effects) {
        if (consumableInfo->targetType == ConsumableTargetType::None) {
            // Without a target kind, the effect goes straight to the owner.
            owner->ApplyEffect(effect);
            continue;
        }

        // Counts on a target being there, which CanBeUsed has checked when the call comes from
        // Use.
        const Ref<VehicleController> target = owner->Target();
        // The effect is not applied here but sent as a request, with its own copy: to the master
        // for a bot, or else to the target's player.
        Dispatcher::Send(EventId::TankEffectRequest,
                         EventInfo_IE(target->PlayerId(), std::make_shared<VehicleEffect>(effect)),
                         target->IsBot() ? EventTargetType::ToMaster : EventTargetType::ToSpecific, target->PlayerId());
    }
}

void BattleConsumable::ReportUse() const
{
    // The event and the task progress are for the own unit alone, while the server hears of the
    // use in either case.
    if (owner->IsMine()) {
        Dispatcher::Send(EventId::ConsumableUsed, EventInfo_II(owner->PlayerId(), id), EventTargetType::ToAll);
        ReportTaskProgress(BattleTaskAction::UseConsumable);
    }
    Http::Manager::BattleServer()->UseConsumable(id);
}

void BattleConsumable::RespawnCooldown()
{
    readyTime = Time::Now() + consumableInfo->firstDelay;
    // Makes ReloadProgress measure against firstDelay again, to match the readyTime set above.
    firstReload = true;
    Dispatcher::Send(EventId::ConsumableRespawnCooldown);
}
