/*
 * Places a leaderboard menu beside the tapped row instead of at the pointer. ShowContextMenu
 * stores the row and hands over to the base, which calls back into SetContextMenuPosition here
 * once the menu is active.
 */
#include "game/social/menus/ScoresMenuBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "game/hangar/HangarController.h"
#include "game/rewards/scores/ScoresController.h"
#include "game/ui/menus/ContextMenu.h"

void ScoresMenuBehaviour::Describe(Fields& field)
{
    MenuBehaviour::Describe(field);
    field("scoresScrollAreaUILayout", scoresScrollAreaUILayout);
}

void ScoresMenuBehaviour::OnWake()
{
    // The base fetches the background sprite whose bounds the placing needs.
    MenuBehaviour::OnWake();
    if (scoresScrollAreaUILayout)
        return;
    const Ref<ScoresController> scores = ScoresController::Instance();
    if (scores && scores->ScrollableArea())
        scoresScrollAreaUILayout = scores->ScrollableArea()->Object().Get<LayoutRect>();
}

void ScoresMenuBehaviour::ShowContextMenu(const Ref<LayoutRect>& rowLayout)
{
    // Has to precede the base call, which positions the menu before it returns.
    tappedRow = rowLayout;
    MenuBehaviour::ShowContextMenu();
}

void ScoresMenuBehaviour::SetContextMenuPosition()
{
    if (!tappedRow)
        return MenuBehaviour::SetContextMenuPosition();

    SceneObject& menu = contextMenu->Object();
    const Vector3 rowMin = tappedRow->WorldMin();
    const Vector3 rowMax = tappedRow->WorldMax();
    const Vector3 size = sprBgRenderer->WorldBounds().size;
    const Rect screen = HangarController::Instance()->GuiCamera()->VisibleExtents();
    const Vector2 at = ContextMenu::PlaceBesideRow(Rect::FromMinMax(Vector2(rowMin), Vector2(rowMax)), Vector2(size),
                                                   screen, OFFSET_X);
    menu.SetPosition({at, menu.Position().z});
    // Without this, presses would be tested against the rectangle of the previous opening, and one
    // on the menu itself could close it.
    RecalcContextMenuRect();
}
