#pragma once

#include "engine/base/OrderedMap.h"
#include "game/battle/BattleController.h"
#include "game/core/events/EventInfo.h"

/// Of the signs that stand for other units, makes that of the player's opponent in `SecondaryWeaponUsed` the main one.
template <class Sign>
void MarkMainEnemy(const OrderedMap<int, Ref<Sign>>& signs, const EventInfo_III& use)
{
    if (use.int1 != BattleController::MyPlayerId() && use.int3 != BattleController::MyPlayerId())
        return;

    const Ref<Sign> main = signs.GetOr(use.int1, signs.GetOr(use.int3));
    if (!main)
        return;

    for (const auto& [playerId, sign] : signs)
        sign->SetIsMain(false);
    main->SetIsMain(true);
}
