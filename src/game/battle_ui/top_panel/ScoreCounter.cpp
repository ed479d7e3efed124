/*
 * Adds kills, deaths and score to the vehicles' statistics and keeps the two team totals. The Into
 * methods decide whether an event counts, and the FreeForAll methods write it to the vehicle's
 * custom properties, only if that vehicle is ours. Own kills are gathered in myKills and written
 * at intervals, while other changes are written at once. RecalcTeamScore updates the totals
 * separately and announces the change.
 */
#include "game/battle_ui/top_panel/ScoreCounter.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(ScoreCounter);

namespace {

constexpr float KILLS_INTERVAL = 1.5f;

// Deaths and score count only in team modes and Deathmatch, and only while CheckPlayersCount
// holds.
bool IsScoring()
{
    return BattleController::CheckPlayersCount() && (GameData::IsTeamMode() || GameData::IsMode(GameMode::Deathmatch));
}

} // namespace

void ScoreCounter::OnWake()
{
    instance = this;
    friendTeamScore = 0;
    enemyTeamScore = 0;
    myKills = 0;
    CallRepeating(KILLS_INTERVAL, KILLS_INTERVAL, BIND(WritePendingKills));
}

void ScoreCounter::WritePendingKills()
{
    // The count is cleared only when there is a vehicle to take it, so until then the kills wait
    // for a later call.
    if (const Ref<VehicleController> me = BattleController::MyVehicle())
        KillFreeForAll(me, std::exchange(myKills, 0));
}

void ScoreCounter::KillInto(const Ref<VehicleController>& unit, int amount)
{
    if (unit == BattleController::MyVehicle())
        ++myKills;
    else
        KillFreeForAll(unit, amount);
}

void ScoreCounter::DeathInto(const Ref<VehicleController>& unit, int amount)
{
    if (IsScoring())
        DeathFreeForAll(unit, amount);
}

void ScoreCounter::ScoreInto(const Ref<VehicleController>& attacker, float amount)
{
    if (BattleController::MyVehicle() && amount != 0 && IsScoring())
        ScoreFreeForAll(attacker, amount);
}

void ScoreCounter::KillFreeForAll(const Ref<VehicleController>& unit, int amount)
{
    // WrappingAdd gives a defined result even at the limit of int, where a plain signed addition
    // would not.
    if (unit->IsMine())
        unit->SetCustomProperties(StatisticKey::Kills, WrappingAdd(unit->Statistics()->kills, amount));
}

void ScoreCounter::DeathFreeForAll(const Ref<VehicleController>& unit, int amount)
{
    if (unit->IsMine())
        unit->SetCustomProperties(StatisticKey::Deaths, WrappingAdd(unit->Statistics()->deaths, amount));
}

void ScoreCounter::ScoreFreeForAll(const Ref<VehicleController>& unit, float amount)
{
    if (unit->IsMine())
        unit->SetCustomProperties(StatisticKey::Score, unit->Statistics()->score + amount);
}

void ScoreCounter::RecalcTeamScore(int teamId, float scoreDelta)
{
    // Friend and enemy are relative to the own vehicle, so without one the change is dropped. For
    // a player of team 1, a delta for team 1 goes to friendTeamScore and one for team 0 to
    // enemyTeamScore.
    const Ref<VehicleController> me = BattleController::MyVehicle();
    if (!me || !GameData::IsTeamMode())
        return;
    (teamId == me->TeamId() ? friendTeamScore : enemyTeamScore) += scoreDelta;
    // Sent after the addition, so that listeners find the new totals. Without an instance the
    // totals still change, but silently.
    if (instance)
        instance->broker->Publish(TeamScoreChangedMessage{});
}

std::string ScoreCounter::ScoreText(float teamScore)
{
    return Format(GameData::cultureInfo, "{0}", teamScore);
}
