#pragma once

#include "game/Engine.h"

#include <string_view>

namespace engine {
class PlayerControls;
class TouchController;
} // namespace engine

/// The player's controls by the names of their actions, whether a key, a pad or the screen works them.
namespace Input {

/// The first call switches the keys of the key page on.
engine::PlayerControls& InputPlayer();
/// What the on-screen controls write, from a handler of `InputFrame::Polled`.
engine::TouchController& TouchController();

float GetAxis(std::string_view action);
bool GetButton(std::string_view action);
/// These two hold for one frame.
bool GetButtonDown(std::string_view action);
bool GetButtonUp(std::string_view action);

} // namespace Input
