/*
 * Runs a pop-up column of items over a background that follows the number of shown rows. The items
 * known on waking are wired to the hover handlers, and AddMenuItem adds copies of a prefab below
 * the last item. Hiding or showing an item moves the later ones by a row and resizes the
 * background in the same step. The menu closes through its wrapper, also when a
 * HideContextMenuMessage arrives.
 */
#include "game/ui/menus/ContextMenu.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/menus/ContextMenuItem.h"

void ContextMenu::Describe(Fields& field)
{
    field.Required("sprBg", sprBg);
    field("minSprBgHeight", minSprBgHeight);
    field.Required("sprHover", sprHover);
    field("menuItemPrefab", menuItemPrefab);
    field("menuItems", menuItems);
    field.Required("wrapper", wrapper);
    field("itemHeight", itemHeight);
    field("textColor", textColor);
    field("hoverTextColor", hoverTextColor);
    field("hoverColor", hoverColor);
}

void ContextMenu::OnWake()
{
    for (const Ref<ContextMenuItem>& item : menuItems) {
        Pointers::SetMultiTouch(false);
        item->uiItem->hoverOver += BIND(OnHoverOver);
        item->uiItem->hoverOut += BIND(OnHoverOut);
    }
    HideContextMenu();
    sprHover->Get<Sprite>()->SetColor(hoverColor);
    sprHover->SetActive(false);
    broker->Receive<HideContextMenuMessage>().Subscribe(BIND(HideContextMenu));
}

bool ContextMenu::AnyOpen()
{
    // Looks at the whole chain of parents, so a menu under an inactive object does not count as
    // open.
    return std::ranges::any_of(Scenes::FindAll<ContextMenu>(),
                               [](const Ref<ContextMenu>& menu) { return menu->wrapper->IsActiveInScene(); });
}

Vector2 ContextMenu::PlaceBesideRow(Rect row, Vector2 size, Rect area, float gap)
{
    // With y pointing up, take an area from 0 to 100 both ways, a row with x 0 to 60 and y 40 to
    // 50, a gap of 5 and a menu 20 high. At a width of 30 it ends at 95, fits, and opens at (65,
    // 50); at 40 it would reach 105, so it opens under the row at (20, 40).
    const bool besideFits = row.Max().x + gap + size.x <= area.Max().x;
    Vector2 at = besideFits ? Vector2{row.Max().x + gap, row.Max().y} : Vector2{row.Max().x - size.x, row.y};
    // Opening upwards, a menu beside the row stands level with the row's foot, and one that was to
    // go under it stands on the row's top.
    if (at.y - size.y < area.y)
        at.y = besideFits ? row.y + size.y : row.Max().y + size.y;
    // The outer max wins if the menu is larger than the area: its foot and its left edge stay
    // inside, and the rest runs over.
    at.y = std::max(std::min(at.y, area.Max().y), area.y + size.y);
    at.x = std::max(std::min(at.x, area.Max().x - size.x), area.x);
    return at;
}

int ContextMenu::Count() const
{
    // Reads each item's own flag, so the count is the same while the menu is closed.
    return static_cast<int>(
        std::ranges::count_if(menuItems, [](const auto& item) { return item->Object().IsActiveSelf(); }));
}

void ContextMenu::HideMenuItem(std::string_view itemName)
{
    if (SetItemShown(itemName, false) && Count() == 0)
        HideContextMenu();
}

void ContextMenu::ShowMenuItem(std::string_view itemName)
{
    SetItemShown(itemName, true);
}

bool ContextMenu::SetItemShown(std::string_view itemName, bool shown)
{
    const auto found = std::ranges::find(menuItems, itemName,
                                         [](const auto& item) -> std::string_view { return item->Object().Name(); });
    // An item already in the wanted state must stop here, or the later items and the background
    // would move a second time.
    if (found == menuItems.end() || (*found)->Object().IsActiveSelf() == shown)
        return false;

    (*found)->Object().SetActive(shown);
    // With an itemHeight of 75, hiding the second of three items raises the third by 75, and
    // showing it again lowers the third by as much.
    const float rows = shown ? 1 : -1;
    for (const Ref<ContextMenuItem>& later : std::span(found + 1, menuItems.end()))
        later->Object().SetPosition(later->Object().Position() - Vector3(0, rows * itemHeight, 0));
    AddRowsToBackground(rows);
    return true;
}

void ContextMenu::AddMenuItem(const std::string& itemName, const std::string& labelName)
{
    if (menuItems.empty())
        ResetMenu();
    if (!menuItemPrefab)
        return;

    const Ref<SceneObject> object = menuItemPrefab->Object().Copy({.parent = wrapper});
    object->SetName(itemName);
    // The place is reckoned from the last item in the list, so the new one may join the list only
    // after it has been placed.
    object->SetLocalPosition(menuItems.empty()
                                 ? Vector3(firstMenuItemPos, 0)
                                 : menuItems.back()->Object().LocalPosition() - Vector3(0, itemHeight, 0));

    const Ref<ContextMenuItem> item = object->Get<ContextMenuItem>();
    item->textMesh->Object().SetName(labelName);
    try {
        item->textMesh->SetText(Localizer::GetText(itemName));
    } catch (const std::exception&) {
        Log::Error("localization key " + labelName + " not found");
    }
    AddRowsToBackground(1);
    menuItems.push_back(item);
}

void ContextMenu::ResetMenu()
{
    firstMenuItemPos = Vector2(sprBg->Object().LocalPosition());
    sprBg->SetHeight(0);
}

void ContextMenu::AddToBgSize(float height)
{
    sprBg->SetHeight(std::max(sprBg->Size().y + height, minSprBgHeight));
}

void ContextMenu::AddRowsToBackground(float rows)
{
    // The sprite's height is counted before its scale: at a scale of 0.5, a row of 75 adds 150.
    // The absolute value keeps a mirrored sprite growing the right way.
    AddToBgSize(rows * itemHeight / std::abs(sprBg->Scale().y));
}

void ContextMenu::OnHoverOver(const Ref<Touchable>& item)
{
    item->Object().Get<Label>()->SetColor(hoverTextColor);
    // Keeping the local position puts the highlight at the same offset in whichever row becomes
    // its parent.
    sprHover->SetParent(item->Object().Parent(), Keep::Local);
    sprHover->SetActive(true);
}

void ContextMenu::OnHoverOut(const Ref<Touchable>& item)
{
    item->Object().Get<Label>()->SetColor(textColor);
    sprHover->SetActive(false);
}
