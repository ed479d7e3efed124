#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/realtime/WireValue.h"
#include "game/Engine.h"

#include <deque>

/// Applies the properties of the players and of the room to the units, their statistics and the gold rush. A bot is no
/// player, so its properties are the room's, under keys such as "bthl905".
class PropertyReplication {
public:
    using BotProperties = OrderedMap<int, Properties>;

    /// Does nothing for an id without a unit. A value of the wrong type is logged, and the others are applied.
    static void ApplyToUnit(int playerId, const Properties& properties);

    /// Files a value of the room under its bot and its plain key.
    static void ConvertBotsPropertyToPlayers(std::string_view key, const WireValue& value, BotProperties& bots);

    /// A change that is reported while another is applied waits for its turn.
    void OnRoomPropertiesUpdate(const Properties& changed);

private:
    static void ApplyToRoom(const Properties& changed);

    std::deque<Properties> waitingChanges;
    bool roomPropertiesChangedBusy = false;
};
