/*
 * Opens a context menu, remembers where it lies on the screen and hides it when the player presses
 * elsewhere. Opening activates the wrapper, then places the menu through the virtual
 * SetContextMenuPosition, which also refreshes the cached rectangle. OnUpdate tests touches and
 * the held mouse button against that rectangle.
 */
#include "game/social/menus/MenuBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/input/RawInput.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Sprite.h"
#include "game/hangar/HangarController.h"
#include "game/ui/menus/ContextMenu.h"

void MenuBehaviour::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
    AfterInjectionHandler();
}

void MenuBehaviour::Describe(Fields& field)
{
    field("contextMenu", contextMenu);
}

void MenuBehaviour::OnWake()
{
    if (contextMenu)
        sprBgRenderer = contextMenu->sprBg;
}

void MenuBehaviour::ShowContextMenu()
{
    if (contextMenu->Count() == 0)
        return;
    // The press that opened the menu may still be down at the next update and would close it at
    // once.
    ignoreInputThisFrame = true;
    contextMenu->wrapper->SetActive(true);
    SetContextMenuPosition();
}

void MenuBehaviour::SetContextMenuPosition()
{
    SceneObject& menu = contextMenu->Object();
    const Vector2 pointer = HangarController::Instance()->GuiCamera()->PointFromScreen(RawInput::MousePosition());
    // Only x and y follow the pointer; z stays, so the menu keeps its depth.
    menu.SetPosition({pointer, menu.Position().z});
    RecalcContextMenuRect();
}

void MenuBehaviour::RecalcContextMenuRect()
{
    const Ref<InterfaceCamera> camera = HangarController::Instance()->GuiCamera();
    // This is a snapshot: whatever moves or resizes the menu has to call this again.
    contextMenuBounds = sprBgRenderer->WorldBounds();
    contextMenuRect = Rect::FromMinMax(camera->PointToScreen(contextMenuBounds.Min()),
                                       camera->PointToScreen(contextMenuBounds.Max()));
}

bool MenuBehaviour::IsOpenAt(Vector2 screenPoint) const
{
    // A hidden menu contains no point, even within its old rectangle.
    return contextMenu->wrapper->IsActiveInScene() && contextMenuRect.Contains(screenPoint);
}

void MenuBehaviour::OnUpdate()
{
    // Reads and clears the flag in one step, so just one update is skipped.
    if (std::exchange(ignoreInputThisFrame, false))
        return;
    // A desktop's mouse is no touch, yet its click beside the menu means the same: the player has moved on, to
    // another tab of the boards perhaps.
    const auto touches = RawInput::Touches();
    if (!touches.empty() && !IsOpenAt(touches.front().position))
        contextMenu->HideContextMenu();
    else if (RawInput::MouseIsPointer() && RawInput::IsHeld(MouseButton::Left) && !IsOpenAt(RawInput::MousePosition()))
        contextMenu->HideContextMenu();
}
