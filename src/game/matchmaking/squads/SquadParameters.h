#pragma once

#include "engine/value/Value.h"
#include "game/shop/prices/Price.h"

#include <cstdint>

/// The server's rules for squads.
struct SquadParameters {
    SquadParameters() = default;

    /// From the options section "Platoons". Throws if a member is missing or of another kind.
    explicit SquadParameters(const engine::Value& section);

    bool isEnabled = false;
    bool isOnlyFriends = false;
    std::int64_t lifeTime = 0;
    int maxPlayers = 0;
    int playerLevel = 0; ///< The lowest level at which a player can be in a squad.
    Price price;
    int roomLevel = 0;
    std::int64_t waitingTime = 0;
};
