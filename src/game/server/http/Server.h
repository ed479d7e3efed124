#pragma once

#include "engine/base/Enum.h"

#include <string>

/// `Debug` is the test server; `Debug2` has none.
NAMED_ENUM(WorldRegion, Debug = -1, Europe, Asia, Debug2);

namespace Http {

/// One game server.
struct Server {
    /// Where a server names the realtime region that it serves.
    static constexpr const char* urlOptionsPhoton = "/options/photon";

    std::string Url() const { return protocol + "://" + domain; }

    WorldRegion region = WorldRegion::Europe;
    std::string protocol;
    std::string domain;        ///< With its port, unless that is the protocol's own.
    std::string photonPostfix; ///< Ends the room version, so that players of different servers never meet.
};

} // namespace Http
