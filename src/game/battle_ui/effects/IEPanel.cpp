/*
 * Keeps a centred row of cells by id, reached through static calls that do nothing without a
 * panel. AddCell and RemoveCell change the map and then call Arrange, which places the cells and
 * shows the background while there are some.
 */
#include "game/battle_ui/effects/IEPanel.h"

#include "engine/content/Fields.h"
#include "game/battle_ui/effects/IECell.h"

REGISTER_COMPONENT(IEPanel);

void IEPanel::Describe(Fields& field)
{
    field.Required("ieCellPrefab", ieCellPrefab);
    field("cellWidth", cellWidth);
    field.Required("cellsWrapper", cellsWrapper);
    field("bg", bg);
}

Ref<IECell> IEPanel::AddCell(int uiId, const std::string& iconName)
{
    if (!instance || iconName.empty())
        return nullptr;

    Ref<IECell> cell = GetCell(uiId);
    if (!cell) {
        cell = instance->ieCellPrefab->Object().Copy({.parent = instance->cellsWrapper})->Get<IECell>();
        instance->cells.Set(uiId, cell);
    }
    cell->SetIconName(iconName);
    // A reused cell becomes an effect again too. For an item the caller must change that on the
    // returned cell, or RemoveAllItemsCells passes it over.
    cell->SetIsEffect(true);
    instance->Arrange();
    return cell;
}

Ref<IECell> IEPanel::GetCell(int uiId)
{
    return instance ? instance->cells.GetOr(uiId) : nullptr;
}

void IEPanel::RemoveCell(int uiId)
{
    const Ref<IECell> cell = GetCell(uiId);
    if (!cell)
        return;
    instance->cells.Remove(uiId);
    cell->Object().Destroy();
    instance->Arrange();
}

void IEPanel::RemoveAllItemsCells()
{
    if (!instance)
        return;
    // The loop runs over a copy, since Remove changes the map.
    for (const OrderedMap<int, Ref<IECell>> all = instance->cells; const auto& [uiId, cell] : all) {
        if (!cell->IsEffect()) {
            instance->cells.Remove(uiId);
            cell->Object().Destroy();
        }
    }
}

void IEPanel::Arrange()
{
    float x = 0;
    for (const auto& [uiId, cell] : cells) {
        cell->Object().SetLocalPosition({x, 0, 0});
        x -= cellWidth;
    }
    const Vector3 row = cellsWrapper->LocalPosition();
    // Three cells 100 wide stand at 0, -100 and -200 and leave x at -300, so the wrapper moves to
    // (300 - 100) / 2 = 100, which centres the row.
    cellsWrapper->SetLocalPosition({(-x - cellWidth) / 2, row.y, row.z});
    if (bg)
        bg->SetActive(!cells.empty());
}
