/*
 * Runs the pot of gold on top of the room's properties. Stakes go to the master, who adds them up
 * and writes the total to the room; the static setters then bring the pot, the leader and the
 * displays up to date. When the leader's time runs out, his own client collects the pot if he has
 * permission, and without permission a bonus is generated at his unit.
 */
#include "game/battle/bonuses/GoldRush.h"

#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/battle/bonuses/BonusDispatcher.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/battle_ui/top_panel/TopPanelValues.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>
#include <tuple>

std::unique_ptr<GoldRush> GoldRush::instance;

void GoldRush::ActivateForBattle()
{
    // Activating again replaces the former instance, so the pot starts from 0 with no leader.
    instance = std::make_unique<GoldRush>();
    instance->Subscribe();
}

void GoldRush::Subscribe()
{
    Dispatcher::Subscribe(EventId::GoldRushPlayerStakes, BIND(OnPlayerStakes));
    Dispatcher::Subscribe(EventId::TankOutOfTime, BIND(OnVehicleOutOfTime));
}

void GoldRush::PlayerStake(int stake)
{
    if (instance)
        Dispatcher::Send(EventId::GoldRushPlayerStakes, EventInfo_I(stake), EventTargetType::ToMaster);
}

void GoldRush::SetTotalStake(int gold)
{
    if (!instance)
        return;

    instance->currentStake = gold;
    TankIndicators::SetGoldRushAward(gold);
    TopPanelValues::SetGoldRushAward(gold);
    // An empty pot has no leader and no permission. Clearing both here means that whoever empties
    // the pot needs to write only STAKE_KEY.
    if (gold == 0) {
        SetAwardPermission(false);
        SetLeader(0);
    }
}

void GoldRush::SetLeader(int playerId)
{
    if (!instance)
        return;

    instance->leader = playerId;
    TankIndicators::SetGoldRushLeader(playerId);
    // Both this setter and SetAwardPermission refresh the switch, because IsMineToKeep depends on
    // the two values and they may change one after the other.
    TopPanelValues::SwitchGoldRush(instance->IsMineToKeep());
}

void GoldRush::SetAwardPermission(bool allowed)
{
    if (!instance)
        return;

    instance->awardPermission = allowed;
    TopPanelValues::SwitchGoldRush(instance->IsMineToKeep());
}

bool GoldRush::IsMineToKeep() const
{
    return awardPermission && leader == BattleController::MyPlayerId();
}

int GoldRush::FindLeader(const PlayerStats& records)
{
    const auto merit = [](const PlayerStat& record) {
        // Compared in this order: score, kills, then fewer deaths. With equal score and kills, 2
        // deaths beat 4, since -2 is greater than -4.
        return std::tuple(ToInt(record.score), record.kills, -std::int64_t{record.deaths});
    };

    const PlayerStat* best = nullptr;
    for (const auto& [playerId, record] : records) {
        // The strict comparison leaves a full tie with the record that comes first.
        if (record->playerId != BattleController::MyPlayerId() && (!best || merit(*record) > merit(*best)))
            best = record.get();
    }
    return best ? best->playerId : 0;
}

void GoldRush::OnPlayerStakes(const EventInfo_I& stake)
{
    // Stakes are ignored while there are fewer than two vehicles.
    if (!Realtime::IsMaster() || CountOf(BattleController::allVehicles) < 2)
        return;

    Properties update;
    // The first stake opens the pot and picks its leader; later stakes keep him and the permission
    // as they are.
    if (currentStake == 0) {
        leader = FindLeader(*BattleController::GameStat());
        update[LEADER_KEY] = leader;
        update[PERMISSION_KEY] = false;
    }
    // A pot of 40 and a stake of 25 make 65, or MAX_AWARD if that is less. The sum is made in
    // double, so large integers cannot overflow before the clamp. The field is set at once, so a
    // second stake that arrives before the echo adds to this total and does not open the pot
    // again.
    currentStake = ToInt(std::clamp<double>(static_cast<double>(currentStake) + stake.int1, 0, MAX_AWARD));
    update[STAKE_KEY] = currentStake;

    // Displays follow when the room echoes this, so the master shows it when everyone else does.
    Realtime::Room().Set(update);
}

void GoldRush::OnVehicleOutOfTime(const EventInfo_I& player)
{
    // An empty pot or a player who does not lead changes nothing.
    if (currentStake == 0 || player.int1 != leader)
        return;

    // Only the leader's own client passes this test, so the gold is credited once. When he has
    // permission, the other clients fall through both branches and do nothing.
    if (IsMineToKeep()) {
        ProfileInfo::Instance()->ReplenishBalance({currentStake, PriceCurrency::Gold});
        Dispatcher::Send(EventId::GoldAcquired, EventInfo_I(currentStake));
        // The echo of this 0 clears leader and permission through SetTotalStake.
        Realtime::Room().Set({{STAKE_KEY, 0}});
    } else if (const Ref<VehicleController> unit = BattleController::FindVehicle(leader); unit && !awardPermission) {
        BonusDispatcher::GenerateKillBonus(unit, nullptr);
    }
}
