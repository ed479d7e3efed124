#pragma once

#include "game/Engine.h"

#include <string>

/// Asks whether a server answers at all, with bare requests outside the game's protocol.
namespace ServerPing {

/// Up to three pings, each after a wait. `attempt` is the download's, for the log.
Task<bool> PerformPingChecks(std::string serverUrl, int attempt, CancelToken token);
Task<bool> PingServer(std::string url, CancelToken token);

} // namespace ServerPing
