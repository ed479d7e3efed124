/*
 * Listens to battle events and changes the effects of the units they name, with icons only for the
 * player's own vehicle. A timed effect goes through two events: a request, which only the unit's
 * owner answers, and an application sent to all, which starts the effect and adds the icon.
 * Bonuses bought for the next life wait in a list until the player respawns.
 */
#include "game/battle/controller/BattleEffects.h"

#include "game/battle/BattleController.h"
#include "game/battle_ui/effects/IECell.h"
#include "game/battle_ui/effects/IEPanel.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"
#include "game/units/effects/BonusUse.h"

namespace {

// A unit is changed before the displays and counters look at it.
constexpr int RESPAWN_PRIORITY = 1;
constexpr int ITEM_PRIORITY = 2;

constexpr float BOUGHT_BONUS_SECONDS = 30;
constexpr float BOUGHT_RELOAD_FACTOR = 1.2f;
constexpr float BOUGHT_ATTACK_FACTOR = 1.5f;

/// The statistics table sells only `Reload` and `Attack`.
VehicleEffect EffectOfBoughtBonus(BonusType type)
{
    // The network time at the moment of the call becomes the start, so the 30 seconds run from the
    // respawn and not from the purchase.
    const auto boost = [type](EffectDataParameterType parameter, float factor, IEIcon icon) {
        return VehicleEffect(VehicleEffect::GetNewId(), parameter, ModifierType::Product, factor, BOUGHT_BONUS_SECONDS,
                             Realtime::NetworkTime(), type, icon);
    };
    // Any type other than Reload ends up as the attack boost.
    return type == BonusType::Reload
               ? boost(EffectDataParameterType::RoF, BOUGHT_RELOAD_FACTOR, IEIcon::Bonus_ROF)
               : boost(EffectDataParameterType::Attack, BOUGHT_ATTACK_FACTOR, IEIcon::Bonus_Attack);
}

/// None unless the id is the player's.
Ref<VehicleController> IfMine(int playerId)
{
    return playerId == BattleController::MyPlayerId() ? BattleController::MyVehicle() : nullptr;
}

} // namespace

BattleEffects::BattleEffects()
{
    Dispatcher::Subscribe(EventId::ShellEffect, BIND(OnShellEffect));
    Dispatcher::Subscribe(EventId::TankRespawned, BIND(OnVehicleRespawned), RESPAWN_PRIORITY);
    Dispatcher::Subscribe(EventId::TankEffectRequest, BIND(OnVehicleEffectRequest));
    Dispatcher::Subscribe(EventId::TankEffectApply, BIND(OnVehicleEffectApplied));
    Dispatcher::Subscribe(EventId::TankEffectCancelled, BIND(OnVehicleEffectCancelled));
    Dispatcher::Subscribe(EventId::ItemTaken, BIND(OnItemTaken), ITEM_PRIORITY);
}

void BattleEffects::OnShellEffect(const EventInfo_IE& hit)
{
    // Applied directly, without a request, and ignored on clients whose player was not hit.
    if (const Ref<VehicleController> me = IfMine(hit.int1))
        me->ApplyEffect(*hit.effect);
}

void BattleEffects::OnVehicleEffectRequest(const EventInfo_IE& request)
{
    const Ref<VehicleController> target = BattleController::FindVehicle(request.int1);
    // Without this test each client receiving the request would start the effect under an id of
    // its own.
    if (!target || !target->IsMine())
        return;

    // A local request may point at the consumable's own record of the effect.
    const auto effect = std::make_shared<VehicleEffect>(*request.effect);
    // The owner's start time and id go out with the effect, so all clients count from the same
    // moment, and a later cancellation can name the effect by that id.
    effect->SetStartTime(Realtime::NetworkTime());
    effect->SetId(VehicleEffect::GetNewId());
    Dispatcher::Send(EventId::TankEffectApply, EventInfo_IE(request.int1, effect), EventTargetType::ToAll);
}

void BattleEffects::OnVehicleEffectApplied(const EventInfo_IE& start)
{
    const Ref<VehicleController> unit = BattleController::FindVehicle(start.int1);
    // The icon appears only if the unit accepted the effect. A bot's effect starts here as well
    // but gets no icon, since IfMine compares with the player's own id.
    if (unit && unit->FixateEffect(*start.effect) && IfMine(start.int1))
        IEPanel::AddCell(start.effect->UI_Id(), start.effect->IconName());
}

void BattleEffects::OnVehicleEffectCancelled(const EventInfo_II& end)
{
    const Ref<VehicleController> unit = BattleController::FindVehicle(end.int1);
    if (!unit)
        return;
    // The icon goes first, because its id is read from the unit's own record of the effect, which
    // the last line takes away.
    if (const VehicleEffect* effect = unit->Effects().Find(end.int2); effect && IfMine(end.int1))
        IEPanel::RemoveCell(effect->UI_Id());
    unit->TakeEffectAway(end.int2);
}

void BattleEffects::CheckMyEffects()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    if (!me)
        return;
    for (const auto& [id, effect] : me->Effects()) {
        // Rounded up, so an effect with 0.3 seconds left still shows 1. An effect without a cell
        // is passed over.
        if (const Ref<IECell> cell = IEPanel::GetCell(effect.UI_Id()))
            cell->SetTimer(CeilToInt(effect.Remain()));
    }
}

void BattleEffects::OnVehicleRespawned(const EventInfo_I& player)
{
    const Ref<VehicleController> me = IfMine(player.int1);
    if (!me)
        return;
    StatTable::Hide();
    // The exchange empties the list before anything is applied, so each purchase works for one
    // respawn only.
    for (const AfterRespawnBonus& bonus : std::exchange(afterRespawnBonuses, {}))
        me->ApplyEffect(EffectOfBoughtBonus(bonus.type));
}

void BattleEffects::OnItemTaken(const EventInfo_III& item)
{
    // The taker is in int3, the bonus type in int1.
    if (const Ref<VehicleController> taker = BattleController::FindVehicle(item.int3))
        taker->BonusUse().TakeBonus(static_cast<BonusType>(item.int1), item.int2);
}
