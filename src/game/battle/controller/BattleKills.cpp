/*
 * Settles what a kill means for the units this client owns, which may be the player's vehicle and
 * bots. OnVehicleKilled blows up the victim, then runs the victim's side, the attacker's side and
 * the assist, each only where it concerns this client. Score and notices for a kill follow in
 * coroutines after a short delay, while deaths and assists are settled at once. lastOffender links
 * the player's death to a later revenge, and countKilledEnemies carries the series.
 */
#include "game/battle/controller/BattleKills.h"

#include "engine/base/Random.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle/bonuses/BonusDispatcher.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/battle/tasks/BattleTaskAction.h"
#include "game/battle_ui/notices/Notifier.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/battle_ui/top_panel/ScoreCounter.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"

namespace {

constexpr int KILL_PRIORITY = 1;
constexpr float LONGEST_CREDIT_DELAY = 0.5f;
constexpr float EXTRAKILL_DELAY = 1;

// Only an exact match earns an award, so the counts between two steps give None.
BonusType AwardForSeries(int kills)
{
    switch (kills) {
    case GameData::multikill:
        return BonusType::Multikill;
    case GameData::megakill:
        return BonusType::Megakill;
    case GameData::ultrakill:
        return BonusType::Ultrakill;
    case GameData::expendable:
        return BonusType::Expendable;
    default:
        return BonusType::None;
    }
}

bool IsTutorial()
{
    return ProfileInfo::Instance()->IsBattleTutorial();
}

void GainExperience(float experience)
{
    Dispatcher::Send(EventId::ExperienceAcquired, EventInfo_F(experience));
    // Tasks count whole points, while the event above carries the exact amount.
    ReportTaskProgress(BattleTaskAction::EarnExperience, ToInt(experience));
}

} // namespace

BattleKills::BattleKills()
{
    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnVehicleKilled), KILL_PRIORITY);
    Dispatcher::Subscribe(EventId::MyTankRespawned, BIND(MyTankRespawned));
}

void BattleKills::OnVehicleKilled(const EventInfo_II& kill)
{
    const Ref<VehicleController> victim = BattleController::FindVehicle(kill.int1);
    const Ref<VehicleController> attacker = BattleController::FindVehicle(kill.int2);
    // A victim that is no longer available is skipped, as is a kill whose attacker cannot be
    // found. Nothing below runs for them, not even the clearing of the damage record.
    if (!victim || !victim->IsAvailable() || !attacker)
        return;

    victim->SetIsAiming(false);
    victim->Explode();
    if (victim->IsMine())
        OnMySideVictim(victim, attacker);
    if (attacker->IsMine())
        OnMySideAttacker(victim, attacker);
    CalculateAssistKill(victim, attacker);
}

void BattleKills::OnMySideVictim(const Ref<VehicleController>& victim, const Ref<VehicleController>& attacker)
{
    ScoreCounter::DeathInto(victim, 1);
    // A bot's death only changes the score. The statistics, the table, the server report and the
    // task belong to the player.
    if (victim->IsBot())
        return;

    ++BattleStatisticsManager::BattleStats()["Deaths"];
    // AnnounceKill compares this with later victims to recognise a revenge.
    lastOffender = attacker->PlayerId();
    StatTable::Show(*BattleController::GameStat(), BattleController::MyPlayerId(), StatTable::TableState::AfterDeath);
    Http::Manager::BattleServer()->Death(attacker->data->profileId);
    ReportTaskProgress(BattleTaskAction::Die);
}

void BattleKills::OnMySideAttacker(const Ref<VehicleController>& victim, const Ref<VehicleController>& attacker)
{
    // Destroying oneself or a friend earns nothing, though the victim's side has already counted
    // the death.
    if (victim == attacker || StaticContainer::AreFriends(victim, attacker))
        return;

    const int experience = BonusDispatcher::ExperienceBonusAmount(victim, attacker, true);
    if (!attacker->IsBot()) {
        Http::Manager::BattleServer()->Kill(victim->data->profileId, experience);
        ++BattleStatisticsManager::BattleStats()["Frags"];
        ReportTaskProgress(BattleTaskAction::Kill);
    }
    // The id and name are copied now, since the victim may be gone when the coroutine resumes.
    OnMySideAtk(attacker, {victim->PlayerId(), victim->PlayerName()}, experience);
}

// The parameters are taken by value because the coroutine outlives the caller's references.
Routine BattleKills::OnMySideAtk(Ref<VehicleController> attacker, Victim victim, int experience)
{
    co_await Seconds(Random::Range(0.f, LONGEST_CREDIT_DELAY));
    // The attacker may have disappeared during the wait, and then the score, notice and experience
    // are dropped.
    if (!attacker)
        co_return;

    ScoreCounter::KillInto(attacker, 1);
    ScoreCounter::ScoreInto(attacker, static_cast<float>(experience));
    if (attacker->IsBot())
        co_return;
    if (!IsTutorial())
        AnnounceKill(victim);
    GainExperience(static_cast<float>(experience));
}

void BattleKills::AnnounceKill(const Victim& victim)
{
    if (victim.playerId == lastOffender) {
        // Cleared so that one death can be avenged only once.
        lastOffender = 0;
        Dispatcher::Send(EventId::RevengeDone, EventInfo_I(victim.playerId));
        ReportTaskProgress(BattleTaskAction::Revenge);
    }
    // A victim who has left the table by now brings no notice and does not count towards the
    // series.
    if (BattleController::GameStat()->Contains(victim.playerId)) {
        Notifier::ShowBonus_OnMySideAtk(victim.name);
        ++countKilledEnemies;
        ShowExtrakillMessage();
    }
}

Routine BattleKills::ShowExtrakillMessage()
{
    co_await Seconds(EXTRAKILL_DELAY);
    const BonusType award = AwardForSeries(countKilledEnemies);
    if (award == BonusType::None)
        co_return;

    BattleController::Extrakill = true;
    Notifier::ShowBonus_Extrakill(award);
    // The highest award ends the series, and the next kill counts as 1 again.
    if (award == BonusType::Expendable)
        countKilledEnemies = 0;
}

bool BattleKills::AssistKillOn()
{
    // A threshold of 1 or more, or a share of 0, switches assists off.
    return GameData::minPercentageDamageForAssist < 1 && GameData::percentageExpForAssist > 0;
}

void BattleKills::CalculateAssistKill(const Ref<VehicleController>& victim, const Ref<VehicleController>& attacker)
{
    const int myId = BattleController::MyPlayerId();
    const Ref<VehicleController> me = BattleController::MyVehicle();
    const int* myDamage = victim->KillersDamage().Find(myId);
    // The killer gets no assist for his own kill, and a player without a vehicle gets none either.
    if (AssistKillOn() && me && myDamage && myId != attacker->PlayerId()) {
        float total = 0;
        for (const auto& [attackerId, damage] : victim->KillersDamage())
            total += static_cast<float>(damage);
        // The total includes the killer's part. With 30 of 100 points of damage the share is 0.3,
        // which passes a threshold of 0.25.
        if (static_cast<float>(*myDamage) / total >= GameData::minPercentageDamageForAssist)
            OnMySideAssistAttacker(victim, me, *myDamage);
    }
    // Done even when no assist was due, or damage from this life would count towards the next one.
    victim->ClearKillAssistDamage();
}

void BattleKills::OnMySideAssistAttacker(const Ref<VehicleController>& victim, const Ref<VehicleController>& helper,
                                         int damage)
{
    // Having hurt oneself is no help to one's killer.
    if (victim == helper || StaticContainer::AreFriends(victim, helper))
        return;
    const int experience = BonusDispatcher::ExperienceBonusAmount(victim, helper, true);
    // The report carries the full experience along with the damage, while the player is credited
    // with a share: 80 points at a percentageExpForAssist of 0.5 make 40.
    Http::Manager::BattleServer()->AssistKill(victim->MaxArmor(), damage, experience, victim->data->profileId);
    OnMySideAssistAtk(helper, victim, GameData::percentageExpForAssist * static_cast<float>(experience));
}

void BattleKills::OnMySideAssistAtk(const Ref<VehicleController>& helper, const Ref<VehicleController>& victim,
                                    float experience)
{
    ScoreCounter::ScoreInto(helper, experience);
    // The notice depends on the victim still being in the table. The score and the experience do
    // not.
    if (!IsTutorial() && BattleController::GameStat()->Contains(victim->PlayerId()))
        Notifier::ShowBonus_OnMySideAssistAtk(victim->PlayerName());
    GainExperience(experience);
}
