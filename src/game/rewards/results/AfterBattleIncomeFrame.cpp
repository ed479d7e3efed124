/*
 * Builds a column of income rows from the last battle's result, using either the VIP or the
 * ordinary figures. Init adds the rows in a fixed order, fits the frame to their number and hides
 * it if there are none. Each row is a copy of a template, whose IncomeFrameRow then fills in the
 * picture and texts. Init is meant to run once per instance, because rowCount and the copied rows
 * are not cleared.
 */
#include "game/rewards/results/AfterBattleIncomeFrame.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/tools/NumberTools.h"
#include "game/rewards/results/FrameFit.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(AfterBattleIncomeFrame);
REGISTER_COMPONENT(IncomeFrameRow);

void AfterBattleIncomeFrame::RowPrefab::Describe(Fields& field)
{
    field("type", type);
    field("row", row);
}

void AfterBattleIncomeFrame::Describe(Fields& field)
{
    field.Required("incomeFrameRow", incomeFrameRow);
    field("useCustomRowTemplates", useCustomRowTemplates);
    field("customRowTemplates", customRowTemplates);
    field.Required("lblEarnedInBattle", lblEarnedInBattle);
    field("vipBaskground", vipBaskground);
    field.Required("dimmerBackground", dimmerBackground);
    field.Required("columnWrapper", columnWrapper);
    field("interval", interval);
}

void AfterBattleIncomeFrame::Init(bool isVipFrame)
{
    const Http::BattleResult& result = Http::Manager::BattleServer()->result;
    AddRow(RowType::Experience, isVipFrame ? result.experienceVIP : result.experienceBase, "Experience");
    AddRow(RowType::Gold, result.gold, "gold");
    AddRow(RowType::Silver, isVipFrame ? result.silverVIP : result.silverBase, "silver");
    AddRow(RowType::Fuel, result.fuel, "fuel");
    // Has to follow the AddRow calls, since the height comes from rowCount. With no rows it leaves
    // the frame's size alone.
    FitFrameToRows(Object(), *columnWrapper, rowCount, interval);

    if (vipBaskground)
        vipBaskground->SetActive(isVipFrame);
    // After a VIP battle the VIP frame gets true != true and stays bright, while the ordinary one
    // gets true != false and is dimmed.
    dimmerBackground->SetActive(result.isBattleAsVip != isVipFrame);
    lblEarnedInBattle->SetActive(NotEmpty());
    Object().SetActive(NotEmpty());
}

void AfterBattleIncomeFrame::AddRow(RowType type, int amount, const char* spriteName)
{
    constexpr int EXPERIENCE_STEP = 5;
    if (amount < 1)
        return;
    if (type == RowType::Experience)
        amount = MiscToolsCommon::Round(amount, EXPERIENCE_STEP, true);

    // The first entry of a type wins if the list holds duplicates.
    const auto custom = std::ranges::find(customRowTemplates, type, &RowPrefab::type);
    const bool isCustom = useCustomRowTemplates && custom != customRowTemplates.end();
    const Ref<SceneObject> row = (isCustom ? custom->row : incomeFrameRow)->Copy({.parent = columnWrapper});
    // Skipped amounts leave no gap, as rowCount grows only here: with an interval of 60 the rows
    // stand at y 0, -60 and -120.
    row->SetLocalPosition({0, -interval * static_cast<float>(rowCount++), 0});
    row->Get<IncomeFrameRow>()->Init({amount, isCustom ? "" : spriteName, {}});
}

void IncomeFrameRow::Describe(Fields& field)
{
    field.Required("sprite", sprite);
    field.Required("incomeValue", incomeValue);
    field.Required("explanation", explanation);
}

void IncomeFrameRow::Init(const AfterBattleIncomeFrame::Data& data) const
{
    incomeValue->SetText(Format(GameData::cultureInfo, "+{0:N0}", data.val));
    if (!data.spriteName.empty())
        sprite->SetPicture(data.spriteName);
    explanation->Object().SetActive(!data.explanation.empty());
    if (!data.explanation.empty())
        explanation->SetText(Localizer::GetText(data.explanation));
}
