#pragma once

#include "engine/base/Enum.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// What the next connect uses.
struct RealtimeSettings {
    static constexpr std::string_view UDP = "Udp";

    std::string appId; ///< Without one a connect is refused.
    std::string appVersion;
    std::string roomVersion; ///< Clients meet only within one application id, room version and region.
    std::string userId;
    std::string nickname; ///< Read at each join.
    std::string protocol{UDP};
    std::string fixedRegion;     ///< Empty is the relay's first region.
    bool runInBackground = true; ///< Without it, a pause or a long frame of `protocol::SILENCE_LIMIT` ends the link.
    float keepAliveSeconds = 60; ///< How long the connection outlasts a pause or a long frame in the background.

    static bool IsProtocol(std::string_view name) { return name == UDP; }
};

/// The relay does the work of the name, master and game server over one connection, so `Authenticating`
/// and `ConnectingToGameServer` never occur, and the name server is met only on the way to the best region.
NAMED_ENUM(RealtimeState, NeverConnected, ConnectingToNameServer, ConnectedToNameServer, Authenticating,
           ConnectingToMasterServer, ConnectedToMasterServer, JoiningLobby, JoinedLobby, ConnectingToGameServer,
           Joining, Joined, Leaving, Disconnecting, Disconnected);

/// Who gets an event or a remote call. `Actors` are listed apart; only a remote call can be `AllBuffered`,
/// which is all and those who join later.
enum class SendTo : std::uint8_t { Others, All, AllBuffered, Master, Actors };

} // namespace engine
