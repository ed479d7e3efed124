/*
 * Works out which of the nine bot layers are in use from the units in the battle's list, so a
 * layer is neither booked nor given back. It is free again once no listed unit is on it.
 */
#include "game/battle/BattleController.h"
#include "game/bots/BotDispatcher.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

int BotDispatcher::BotsCommonMask()
{
    static const int MASK = Layers::Mask({"Bot1", "Bot2", "Bot3", "Bot4", "Bot5", "Bot6", "Bot7", "Bot8", "Bot9"});
    return MASK;
}

int BotDispatcher::GetBotsLayerMaskForTeam(int teamId)
{
    int mask = 0;
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        if (unit && unit->IsBot() && unit->TeamId() == teamId)
            mask |= 1 << unit->OwnLayer();
    }
    // Keeps out bits of layers beyond the nine.
    return mask & BotsCommonMask();
}

int BotDispatcher::GetNewBotLayer()
{
    // Counts on Bot1 to Bot9 being numbered in a row.
    for (int layer = Layers::Find("Bot1"); layer <= Layers::Find("Bot9"); ++layer) {
        const auto isOnLayer = [layer](const auto& entry) { return entry.second && entry.second->OwnLayer() == layer; };
        if (std::ranges::none_of(BattleController::allVehicles, isOnLayer))
            return layer;
    }
    Logger::Error("Cannot get new bot layer (all layers are busy)");
    return 0;
}
