#pragma once

#include "game/Engine.h"

#include <string>

/// A localised sentence of four parameters, which has the product's name in a colour of its own.
std::string GameNameText(std::string_view key, Color textColor, Color gameColor);

/// The localised question whether to leave the game.
std::string QuitQuestionText(Color textColor, Color gameColor);
