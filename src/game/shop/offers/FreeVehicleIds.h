#pragma once

#include "game/startup/GameData.h"

/// The unit that this product gives away with a purchase of gold; 0 for none.
inline int FreeVehicleId()
{
    return GameData::IsGame(Game::Tarvik2) ? 6 : 0;
}
