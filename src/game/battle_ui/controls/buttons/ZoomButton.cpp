/*
 * Passes presses of the zoom button to the battle camera and tints a sprite to match the zoom. A
 * click just asks the camera for the change; the tint follows from the ZoomStateChanged event, so
 * it shows the state that was reported and not the one asked for. OnWake sets the shared instance
 * and makes the subscriptions on which the rest depends.
 */
#include "game/battle_ui/controls/buttons/ZoomButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/controls/CursorManager.h"
#include "game/core/events/Dispatcher.h"

REGISTER_COMPONENT(ZoomButton);

void ZoomButton::Describe(Fields& field)
{
    field.Required("sprZoom", sprZoom);
    field.Required("zoomSprite", zoomSprite);
    field("NonZoomColor", nonZoomColor);
    field("InZoomColor", inZoomColor);
}

Rect ZoomButton::Coord() const
{
    // The object of the Touchable must also carry a Sprite, whose rectangle is the button's.
    return ScreenRectOf(sprZoom->Object().Get<Sprite>());
}

void ZoomButton::OnWake()
{
    instance = this;
    sprZoom->clicked += BIND(OnClick);
    sprZoom->down += BIND(OnDown);
    Dispatcher::Subscribe(EventId::ZoomStateChanged, BIND(OnZoomStateChanged));
    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnTankKilled));
    zoomSprite->SetColor(nonZoomColor);
    UpdateButton();
}

void ZoomButton::OnClick()
{
    // Without a camera, or while a GUI is on the screen, the zoom stays as it is, but the hook
    // still runs.
    if (BattleCamera::Instance() && !CursorManager::IsGUIOnScreen())
        BattleCamera::Instance()->ChangeZoomState();
    UpdateButton();
}

void ZoomButton::OnDown()
{
    Dispatcher::Send(EventId::BattleBtnPressed);
    UpdateButton();
}

void ZoomButton::OnZoomStateChanged(const EventInfo_B& zoomed)
{
    zoomSprite->SetColor(zoomed.bool1 ? inZoomColor : nonZoomColor);
    UpdateButton();
}

void ZoomButton::OnTankKilled(const EventInfo_II& kill)
{
    if (kill.int1 == BattleController::MyPlayerId())
        UpdateButton();
}
