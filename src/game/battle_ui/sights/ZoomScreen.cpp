/*
 * Shows a screen overlay while the zoom is on, and also hides it when the player's own unit is
 * killed.
 */
#include "game/battle_ui/sights/ZoomScreen.h"

#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/modules/InterfaceModuleBase.h"
#include "game/core/events/Dispatcher.h"

REGISTER_COMPONENT(ZoomScreen);

void ZoomScreen::OnWake()
{
    // This override replaces the base version, so the base set-up must be called by hand.
    InterfaceModuleBase::OnWake();
    Dispatcher::Subscribe(EventId::ZoomStateChanged, BIND(OnZoomStateChanged));
    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnTankKilled));
    Hide();
}

void ZoomScreen::OnZoomStateChanged(const EventInfo_B& zoomed)
{
    SetActive(zoomed.bool1);
}

void ZoomScreen::OnTankKilled(const EventInfo_II& kill)
{
    if (kill.int1 == BattleController::MyPlayerId())
        Hide();
}
