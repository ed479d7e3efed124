#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/bots/BotBehaviours.h"

class VehicleController;

/// Fills the room with bots on the master, and takes them out again.
class BotDispatcher : public Component {
public:
    static constexpr int FIRST_BOT_ID = 900;

    static Ref<BotDispatcher> Instance() { return instance; }
    static bool IsBotId(int playerId) { return playerId >= FIRST_BOT_ID; }

    // Each bot has a layer of its own, so that its rays can pass through itself (BotLayers.cpp).
    static int BotsCommonMask();
    static int GetBotsLayerMaskForTeam(int teamId);

    /// 0 if all are taken.
    static int GetNewBotLayer();

    /// The bot turns on its attacker.
    static void BotTakesDamage(int botId, int attackerId);

    /// How often each kind of bot is drawn. The matchmaker sets them with the group.
    static inline OrderedMap<BotBehaviours, int> botTypePriorities;

    /// Only on the master.
    void RemoveBot(Ref<VehicleController> bot, bool withGenerationDelay);

private:
    static inline Ref<BotDispatcher> instance;
};
