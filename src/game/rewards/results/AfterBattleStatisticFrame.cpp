/*
 * Builds the column of battle figures from the server's result, one row per figure. CreateRow
 * copies the template, fills it, and either hides it or hangs it below the last visible row,
 * advancing the shared position, count and notEmpty flag. CheckIfFrameIsEmpty reads that flag, so
 * it belongs after FillStatisticFrame.
 */
#include "game/rewards/results/AfterBattleStatisticFrame.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/rewards/results/FrameFit.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(BattleStatisticsFrameRow);
REGISTER_COMPONENT(AfterBattleStatisticFrame);

void BattleStatisticsFrameRow::Describe(Fields& field)
{
    field.Required("statFieldName", statFieldName);
    field.Required("statValue", statValue);
}

void AfterBattleStatisticFrame::Describe(Fields& field)
{
    field.Required("battleStatisticsFrameRow", battleStatisticsFrameRow);
    field.Required("columnWrapper", columnWrapper);
    field.Required("lblBattleStatistics", lblBattleStatistics);
    field("interval", interval);
}

void AfterBattleStatisticFrame::FillStatisticFrame()
{
    constexpr std::int64_t IMPLAUSIBLE_DAMAGE = 5'000'000;
    const Http::BattleResult& result = Http::Manager::BattleServer()->result;
    // The sum is made in 64 bits, as two figures that each fit 32 bits, such as 2,000,000,000 and
    // 1,000,000,000, could overflow an int.
    const std::int64_t damage = std::int64_t{result.givenDamage} + result.givenDamageSaclos;

    // The order of these calls is the order of the rows from top to bottom.
    AccuracyRow = CreateRow(result.Accuracy(), "lblAccuracyInBattle");
    DeathsRow = CreateRow(result.deaths, "lblDeathsInBattle");
    FragsRow = CreateRow(result.frags, "lblFragsInBattle");
    HitsAmountRow = CreateRow(result.hits, "lblHitsInBattle");
    MileageRow = CreateRow(ToInt(result.mileage), "lblMileageInBattle");
    ShotsAmountRow = CreateRow(result.shoots, "lblShootsInBattle");
    KillAssistRow = CreateRow(result.assistKills, "lblKillAssistInBattle");
    // Damage of 4,999,999 is shown, while 5,000,000 or more becomes 0, which CreateRow hides. The
    // limit also keeps the cast to int within range.
    DamageRow = CreateRow(damage < IMPLAUSIBLE_DAMAGE ? static_cast<int>(damage) : 0, "lblGivenDemage");
    FitFrameToRows(Object(), *columnWrapper, rowCount, interval);
    // Belongs to a single fill: filling again would run this again for the same battle.
    BattleStatisticsManager::CalcOverallBattleStatistics();
}

Ref<BattleStatisticsFrameRow> AfterBattleStatisticFrame::CreateRow(int statValue, std::string_view localizationKey)
{
    const auto row = battleStatisticsFrameRow->Copy({.parent = columnWrapper})->Get<BattleStatisticsFrameRow>();
    // Three names meet here: the parameter statValue is the number, row->StatValue keeps it, and
    // row->statValue is the label that displays it.
    row->StatValue = statValue;
    row->statValue->SetText(Format(GameData::cultureInfo, "{0:N0}", statValue));
    row->statFieldName->SetText(Localizer::GetText(localizationKey));

    // A figure below 1 says nothing, so its row is hidden and the next takes its place.
    if (statValue < 1) {
        row->Object().SetActive(false);
        return row;
    }
    row->Object().SetLocalPosition(nextRowLocalPos);
    nextRowLocalPos.y -= interval;
    ++rowCount;
    notEmpty = true;
    return row;
}

void AfterBattleStatisticFrame::CheckIfFrameIsEmpty() const
{
    lblBattleStatistics->SetActive(notEmpty);
    Object().SetActive(notEmpty);
}
