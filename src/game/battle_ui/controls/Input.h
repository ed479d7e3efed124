#pragma once

#include <string_view>

/// The player's controls by the names of their actions, whether a key, a pad or the screen works them.
namespace Input {

float GetAxis(std::string_view action);
bool GetButton(std::string_view action);

/// These two hold for one frame.
bool GetButtonDown(std::string_view action);
bool GetButtonUp(std::string_view action);

} // namespace Input
