/*
 * Ties markers to units through a pool of prefab copies and a map from player id to marker.
 * AddIndicator takes a free marker from the pool, gives it the unit and enters it in the map; the
 * event handlers then find it by id, and RemoveIndicator undoes both steps. The gold leader's id
 * and award are kept here too, since the leader may have no marker yet when they are set. The
 * static calls work through the instance that OnWake sets.
 */
#include "game/battle_ui/markers/TankIndicators.h"

#include "engine/async/Waits.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleController.h"
#include "game/battle/controller/EnemyVisibility.h"
#include "game/battle_ui/markers/TankIndicator.h"
#include "game/core/events/Dispatcher.h"
#include "game/startup/GameData.h"
#include "game/ui/indicators/ProgressBar.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(TankIndicators);

namespace {

constexpr float SIGHT_RAY_LENGTH = 200;
constexpr float RE_SHOW_DELAY = 2.4f;

// Moves both flags together, because the chat and consumable handlers test Hidden() and not the
// enabled state. Disabling alone would let an unseen marker go on taking messages.
void SetShown(TankIndicator& indicator, bool shown)
{
    indicator.SetHidden(!shown);
    indicator.SetEnabled(shown);
}

} // namespace

void TankIndicators::Describe(Fields& field)
{
    field.Required("tankIndicatorPrefab", tankIndicatorPrefab);
}

void TankIndicators::OnWake()
{
    instance = this;
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    Dispatcher::Subscribe(EventId::TankHealthChanged, BIND(OnTankHealthChanged));
    Dispatcher::Subscribe(EventId::HideEnemy, BIND(OnHideEnemy));
    Dispatcher::Subscribe(EventId::ShowEnemy, BIND(OnShowEnemy));
    // Markers are copies of this prefab, so without the wrapper there is nowhere to show chat and
    // the event is not subscribed to.
    if (tankIndicatorPrefab->chatMessageWrapper)
        Dispatcher::Subscribe(EventId::BattleChatCommand, BIND(OnBattleChatCommand));
    if (tankIndicatorPrefab->usedConsumableWrapper) {
        Dispatcher::Subscribe(EventId::ConsumableUsed, BIND(OnConsumableUsed));
        Dispatcher::Subscribe(EventId::BotConsumableUsed, BIND(OnConsumableUsed));
    }
}

void TankIndicators::FillingPoolTankIndicator()
{
    if (!instance)
        return;

    for (Ref<TankIndicator>& slot : instance->tankIndicatorsPool) {
        slot = instance->tankIndicatorPrefab->Object().Copy({.parent = &instance->Object()})->Get<TankIndicator>();
        // Holding the player's own vehicle is what makes a new copy count as free.
        slot->SetVehicle(BattleController::MyVehicle());
        slot->Object().SetName("XXXXXXXXXXXXXX");
        slot->Object().SetLocalPosition(Vector3(0));
        slot->progressBar->SetPercentage(1);
        SetShown(*slot, false);
    }
}

Ref<TankIndicator> TankIndicators::GiveMeFreeIndicator() const
{
    for (const Ref<TankIndicator>& indicator : tankIndicatorsPool) {
        if (indicator && indicator->IsFree())
            return indicator;
    }
    return nullptr;
}

Ref<TankIndicator> TankIndicators::AddIndicator(const Ref<VehicleController>& unit)
{
    if (!instance)
        return nullptr;

    // Frees the marker that the unit may already have, so that one id does not hold two.
    RemoveIndicator(unit);
    // With ten units marked, an eleventh finds no free slot, and the refill puts ten fresh copies
    // in the pool.
    if (!instance->GiveMeFreeIndicator())
        FillingPoolTankIndicator();
    const Ref<TankIndicator> indicator = instance->GiveMeFreeIndicator();
    indicator->SetVehicle(unit);
    indicator->Object().SetName(unit->PlayerName());

    // All but living team mates wait for `ShowEnemy`.
    const Ref<VehicleController> me = BattleController::MyVehicle();
    const bool shown =
        me && BattleController::Instance()->IsTeamMode() && me->TeamId() == unit->TeamId() && unit->IsAlive();
    // `shown` is tested first, so the ray is built only when `me` exists. A living team mate whose
    // ray hits nothing gets a marker that is enabled but hidden.
    const bool rayHits = shown && Physics::Raycast(me->WeaponPosition(), unit->WeaponPosition() - me->WeaponPosition(),
                                                   SIGHT_RAY_LENGTH);
    indicator->SetEnabled(shown);
    indicator->SetHidden(!rayHits);

    instance->indicators.Set(unit->PlayerId(), indicator);
    indicator->ReStart();
    indicator->RedrawHealthBar(unit->Armor());
    if (unit->PlayerId() == instance->goldLeaderId)
        indicator->SetAward(instance->goldRushAward);
    return indicator;
}

void TankIndicators::RemoveIndicator(int playerId)
{
    const Ref<TankIndicator> indicator = GetIndicator(playerId);
    if (!indicator)
        return;

    SetShown(*indicator, false);
    // Returns the marker to the free ones; the object itself is not destroyed.
    indicator->SetVehicle(BattleController::MyVehicle());
    instance->indicators.Remove(playerId);
}

void TankIndicators::RemoveIndicator(const Ref<VehicleController>& unit)
{
    RemoveIndicator(unit->PlayerId());
}

Ref<TankIndicator> TankIndicators::GetIndicator(int playerId)
{
    return instance ? instance->indicators.GetOr(playerId) : nullptr;
}

void TankIndicators::DestroyAllIndicators()
{
    if (!instance)
        return;

    for (const Ref<SceneObject>& child : instance->Object().Children())
        child->Destroy();
    instance->indicators.clear();
    // GiveMeFreeIndicator skips null slots, so the next AddIndicator refills the pool instead of
    // handing out a destroyed marker.
    instance->tankIndicatorsPool = {};
}

void TankIndicators::SetGoldRushAward(int award)
{
    if (!instance)
        return;

    instance->goldRushAward = award;
    if (const Ref<TankIndicator> leader = GetIndicator(instance->goldLeaderId))
        leader->SetAward(award);
}

void TankIndicators::SetGoldRushLeader(int playerId)
{
    if (!instance)
        return;

    // Clears the old leader while goldLeaderId still names it. With leader 7 and award 50, passing
    // 9 writes 0 to marker 7, then 50 to marker 9. Passing 7 again writes 0, then 50 to the same
    // marker, which is how OnMainTankAppeared reapplies the award.
    if (const Ref<TankIndicator> previous = GetIndicator(instance->goldLeaderId))
        previous->SetAward(0);
    instance->goldLeaderId = playerId;
    SetGoldRushAward(instance->goldRushAward);
}

void TankIndicators::TargetTakesHit(int damage, int victimId, Vector3 point)
{
    if (const Ref<TankIndicator> indicator = GetIndicator(victimId))
        indicator->AnimateLblPopupDamage(damage, point);
}

void TankIndicators::OnTankHealthChanged(const EventInfo_II& change)
{
    if (const Ref<TankIndicator> indicator = GetIndicator(change.int1))
        indicator->RedrawHealthBar(change.int2);
}

void TankIndicators::OnShowEnemy(const EventInfo_I& player)
{
    if (const Ref<TankIndicator> indicator = GetIndicator(player.int1))
        SetShown(*indicator, true);
    else if (Object().IsActiveInScene())
        ReShowEnemy(player.int1);
}

void TankIndicators::OnHideEnemy(const EventInfo_I& player)
{
    if (const Ref<TankIndicator> indicator = GetIndicator(player.int1))
        SetShown(*indicator, false);
}

/// A unit can be seen before it has a marker, and is not announced again while it stays in sight.
Routine TankIndicators::ReShowEnemy(int playerId)
{
    co_await Seconds(RE_SHOW_DELAY);
    // Both tests must follow the wait: a HideEnemy that came while there was no marker left no
    // trace here, so EnemyVisibility is asked.
    if (const Ref<TankIndicator> indicator = GetIndicator(playerId); indicator && EnemyVisibility::IsShown(playerId))
        SetShown(*indicator, true);
}

void TankIndicators::OnBattleChatCommand(const EventInfo_U& command)
{
    const auto data = BattleChatPanelItemData::OfCommand(command);
    const Ref<TankIndicator> indicator = GetIndicator(data.photonPlayerId);
    if (indicator && indicator->Vehicle() && !indicator->Vehicle()->IsBot() && !indicator->Hidden())
        indicator->SetupChatMessage(data);
}

void TankIndicators::OnConsumableUsed(const EventInfo_II& use)
{
    const Ref<TankIndicator> indicator = GetIndicator(use.int1);
    if (!indicator || !indicator->Vehicle() || indicator->Hidden())
        return;

    // Bots arrive here through BotConsumableUsed, but their signs appear only under the Lumbrook
    // interface.
    if (GameData::CurInterface() == Interface::Lumbrook || !indicator->Vehicle()->IsBot())
        indicator->SetupUsedConsumable({use.int1, use.int2, Time::Real()});
}
