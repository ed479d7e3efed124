/*
 * Answers questions about named actions by passing them to one PlayerControls, prepared on first
 * use.
 */
#include "game/battle_ui/controls/Input.h"

#include "engine/base/Logger.h"
#include "engine/input/PlayerControls.h"
#include "game/startup/GameData.h"
#include "game/startup/Interface.h"

namespace {

PlayerControls& ResolvePlayer()
{
    PlayerControls& player = PlayerControls::Get();
    // Read once, so the product has to be known before the first input call. Any other product
    // logs an error and still gets the controls, but "Tank" is not switched on for it here.
    const Interface product = GameData::CurInterface();
    if (product == Interface::Lumbrook || product == Interface::Halvering)
        player.SetKeyMapsEnabled("Tank", true);
    else
        Logger::Error("Set required input category for new game!");
    return player;
}

} // namespace

PlayerControls& Input::InputPlayer()
{
    // The static reference makes ResolvePlayer run a single time, for the first caller.
    static PlayerControls& player = ResolvePlayer();
    return player;
}

engine::TouchController& Input::TouchController()
{
    return InputPlayer().OnScreenController();
}

float Input::GetAxis(std::string_view action)
{
    return InputPlayer().AxisValue(action);
}

bool Input::GetButton(std::string_view action)
{
    return InputPlayer().IsHeld(action);
}

bool Input::GetButtonDown(std::string_view action)
{
    return InputPlayer().WasPressed(action);
}

bool Input::GetButtonUp(std::string_view action)
{
    return InputPlayer().WasReleased(action);
}
