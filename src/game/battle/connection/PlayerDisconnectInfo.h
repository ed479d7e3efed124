#pragma once

#include "engine/realtime/WireValue.h"

/// A place in the room that is held for a player who has lost his connection.
struct PlayerDisconnectInfo {
    using List = std::vector<std::shared_ptr<PlayerDisconnectInfo>>;

    static constexpr std::uint8_t TYPE_CODE = 'D';

    static engine::WireBytes Serialize(const PlayerDisconnectInfo& place);
    static std::shared_ptr<PlayerDisconnectInfo> Deserialize(const engine::WireBytes& bytes);

    int InnerId = 0;         ///< Of his profile.
    float ReconnectTill = 0; ///< Network time.
    int TeamId = 0;
};
