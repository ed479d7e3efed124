/*
 * Builds the rows of the results table once and then reuses them for each refresh. CreateRows
 * copies the prefabs into one column for a deathmatch, or two for a team mode, and keeps the own
 * player's row apart as mainRow. FillColumns then ranks the statistics team by team and hands each
 * result to a row, which is filled, placed and switched on. The columns have to be built before
 * they are filled, because filling relies on mainRow and rowHeight.
 */
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/statistics/Standings.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/battle_ui/statistics/StatTableRow.h"
#include "game/startup/GameData.h"
#include "game/units/core/TankData.h"

namespace {

int RowsInColumn()
{
    return GameData::IsTeamMode() ? GameData::maxPlayers / 2 : GameData::maxPlayers;
}

// The copy starts inactive and stays so until FillColumn has a player for it.
Ref<StatTableRow> NewRow(const StatTableRow& original, const Ref<SceneObject>& body)
{
    const Ref<SceneObject> row = original.Object().Copy({.parent = body});
    row->SetActive(false);
    return row->Get<StatTableRow>();
}

} // namespace

void StatTable::CreateRows()
{
    if (!tableBody)
        tableBody = Object().Find("Body");
    if (!tableBody2)
        tableBody2 = Object().Find("Body2");

    mainRow = NewRow(*ownRowPrefab, tableBody);
    const Ref<Sprite> background = mainRow->Object().Get<Sprite>();
    // This has to be known before CreateColumn runs, which spaces the placeholders by it.
    rowHeight = background->Size().y * background->Scale().y + rowSpacing;

    if (GameData::IsTeamMode()) {
        ownColumn = CreateColumn(tableBody, *friendRowPrefab, RowsInColumn(), friendEmptyRow);
        enemyColumn = CreateColumn(tableBody2, *otherRowPrefab, RowsInColumn(), enemyEmptyRow);
    } else {
        ownColumn = CreateColumn(tableBody, *otherRowPrefab, RowsInColumn(), nullptr);

        // The two bodies stand side by side, and a lone one takes the middle.
        tableBody->SetLocalPosition((tableBody->LocalPosition() + tableBody2->LocalPosition()) / 2.0f);
    }
}

StatTable::Column StatTable::CreateColumn(const Ref<SceneObject>& body, const StatTableRow& original, int rows,
                                          const Ref<SceneObject>& placeholder) const
{
    Column column;
    for (int index = 0; index < rows; ++index) {
        column.rows.push_back(NewRow(original, body));
        if (placeholder) {
            column.placeholders.push_back(placeholder->Copy({.parent = body}));
            column.placeholders.back()->SetLocalPosition({0, -rowHeight * static_cast<float>(index), 0});
        }
    }
    return column;
}

void StatTable::FillColumns(const PlayerStats& statistics, int ownId)
{
    // Team ids are 0 and 1, so 1 - ownTeam is the enemy. Without own data team 0 takes the own
    // column.
    const int ownTeam = BattleController::MyData() ? BattleController::MyData()->teamId : 0;
    FillColumn(ownColumn, statistics, ownTeam, ownId);
    if (GameData::IsTeamMode())
        FillColumn(enemyColumn, statistics, 1 - ownTeam, std::nullopt);
    if (const Ref<BattleCamera> camera = BattleCamera::Instance())
        camera->MoveEyeInStatTable();
}

void StatTable::FillColumn(const Column& column, const PlayerStats& statistics, int teamId, std::optional<int> ownId)
{
    for (const Ref<StatTableRow>& row : column.rows)
        row->Object().SetActive(false);

    // These differ once the own row is met: it raises placed but takes no row from the column.
    int used = 0;
    int placed = 0;
    for (const auto& [stat, rank, position] : RankColumn(statistics, teamId, CountOf(column.rows), ownId)) {
        // An empty ownId equals no player id, so the enemy column never touches mainRow.
        const bool isOwn = stat->playerId == ownId;
        if (isOwn && state == TableState::BattleEnd)
            myVehicleRank = rank;

        StatTableRow& row = isOwn ? *mainRow : *ItemAt(column.rows, used++);
        row.Fill(*stat, rank);
        row.Object().SetLocalPosition({0, -rowHeight * static_cast<float>(position), 0});
        // Activation comes after Fill, because the row's OnEnable reads the bot flag and profile
        // id that Fill stores.
        row.Object().SetActive(true);
        if (!isOwn)
            row.SetupInterlacedBackgrounds(placed);
        ++placed;
    }

    // The own player takes a place that used does not count. With him and two teammates used is 2,
    // so placeholders 0 to 2 hide and those from 3 on show.
    const int firstEmpty = ownId ? used + 1 : used;
    for (int index = 0; index < CountOf(column.placeholders); ++index)
        ItemAt(column.placeholders, index)->SetActive(index >= firstEmpty);
}

std::vector<Ref<StatTableRow>> StatTable::Rows() const
{
    std::vector<Ref<StatTableRow>> rows{mainRow};
    rows.insert(rows.end(), ownColumn.rows.begin(), ownColumn.rows.end());
    rows.insert(rows.end(), enemyColumn.rows.begin(), enemyColumn.rows.end());
    // Drops unused rows, and a mainRow that has not been created yet.
    std::erase_if(rows, [](const Ref<StatTableRow>& row) { return !row || !row->Object().IsActiveSelf(); });
    return rows;
}
