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
    const std::int64_t damage = std::int64_t{result.givenDamage} + result.givenDamageSaclos;

    CreateRow(result.Accuracy(), "lblAccuracyInBattle");
    CreateRow(result.deaths, "lblDeathsInBattle");
    CreateRow(result.frags, "lblFragsInBattle");
    CreateRow(result.hits, "lblHitsInBattle");
    CreateRow(ToInt(result.mileage), "lblMileageInBattle");
    CreateRow(result.shoots, "lblShootsInBattle");
    CreateRow(result.assistKills, "lblKillAssistInBattle");
    CreateRow(damage < IMPLAUSIBLE_DAMAGE ? static_cast<int>(damage) : 0, "lblGivenDemage");
    FitFrameToRows(Object(), *columnWrapper, rowCount, interval);
    BattleStatisticsManager::CalcOverallBattleStatistics();
}

void AfterBattleStatisticFrame::CreateRow(int statValue, std::string_view localizationKey)
{
    if (statValue < 1)
        return;

    const auto row = battleStatisticsFrameRow->Copy({.parent = columnWrapper})->Get<BattleStatisticsFrameRow>();
    row->statValue->SetText(Format(GameData::cultureInfo, "{0:N0}", statValue));
    row->statFieldName->SetText(Localizer::GetText(localizationKey));
    row->Object().SetLocalPosition(nextRowLocalPos);
    nextRowLocalPos.y -= interval;
    ++rowCount;
    notEmpty = true;
}

void AfterBattleStatisticFrame::CheckIfFrameIsEmpty() const
{
    lblBattleStatistics->SetActive(notEmpty);
    Object().SetActive(notEmpty);
}
