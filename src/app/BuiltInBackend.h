#pragma once

#include <memory>

namespace backend {
class GameServer;
class Relay;
} // namespace backend

namespace app {

struct CommandLine;

/// Runs the game server and the relay inside the game's process, each unless the game is pointed at another. Either
/// way the game finds them in the settings "server.url", "server.key" and "relay.address".
///
/// Make it once the settings, the data folder and the fixed step are set up, and keep it until after the shutdown.
class BuiltInBackend {
public:
    explicit BuiltInBackend(const CommandLine& commandLine);
    ~BuiltInBackend();

    /// These throw when the game uses another's.
    static backend::GameServer& RunningServer();
    static backend::Relay& RunningRelay();

private:
    std::unique_ptr<backend::GameServer> server;
    std::unique_ptr<backend::Relay> relay;
};

} // namespace app
