#pragma once

#include "game/Engine.h"

#include <string>

/// The localised question whether to leave the game, with the product's name in a colour of its own.
std::string QuitQuestionText(Color textColor, Color gameColor);
