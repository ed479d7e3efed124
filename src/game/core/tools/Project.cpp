/*
 * Passes on the interface's short name, sparing callers the GameData header.
 */
#include "game/core/tools/Project.h"

#include "game/startup/GameData.h"

std::string Project::InterfaceShortName()
{
    return GameData::InterfaceShortName();
}
