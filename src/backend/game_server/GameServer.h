#pragma once

#include "backend/game_server/Faults.h"
#include "backend/game_server/Reception.h"
#include "backend/game_server/Sessions.h"
#include "engine/value/Value.h"
#include "engine/web/wire/AdViews.h"

#include <filesystem>
#include <memory>
#include <string>

namespace backend {

class Listener;
class ListeningPort;

/// The key of both sides unless the setting "server.key" gives another.
inline constexpr const char* DEFAULT_SIGNING_KEY = "lumbrook-local";
/// The key of the store's receipts unless the setting "store.key" gives another.
inline constexpr const char* DEFAULT_STORE_KEY = "lumbrook-store-local";
/// The key of the ad network's word of a rewarded view unless the setting "ads.key" gives another.
inline constexpr const char* DEFAULT_ADS_KEY = engine::ads::view::DEFAULT_KEY;

/// Room for dozens of games behind one router, or on one machine, each with its requests under way at once (a game
/// sends each request as it comes, with no limit of its own); and a caller who waits for his request to come whole
/// costs the server only a socket and what he has sent.
inline constexpr int DEFAULT_CONNECTIONS_PER_ADDRESS = 256;

struct GameServerSettings {
    /// What both programs take from the engine's settings: the data folder, the key, faults, and the options document
    /// with the merge patch of `optionsPatch` (which may be empty) over it.
    static GameServerSettings FromConfig(const std::filesystem::path& optionsPatch);

    std::filesystem::path databaseFile;
    std::string address = "127.0.0.1";
    int port = 0; ///< 0 takes a free one.
    std::string key = DEFAULT_SIGNING_KEY;
    engine::Value document;
    std::string faults;
    bool logsRequests = false;
    /// Sets a damaged database aside and begins an empty one, where otherwise the server would not start.
    bool startsAnewIfDamaged = false;
    /// The server lives in its only client's process, and leaves it to that client to count a late answer's delay.
    /// Nor is a slow request cut off there.
    bool builtIn = false;
    /// What one caller may take of the server: the settings "server.connections_per_address", "server.connections",
    /// "server.head_seconds", "server.body_grace_seconds" and "server.kept_idle_seconds".
    CallerBounds callers{.connectionsPerAddress = DEFAULT_CONNECTIONS_PER_ADDRESS};
    /// New players that one machine may make in an hour; the setting "server.new_players_per_hour".
    int newPlayersPerHour = Sessions::NEW_PLAYERS_PER_HOUR;
};

/// The game's HTTP server. It listens from its construction on, on threads of its own.
class GameServer {
public:
    /// Throws when the port or the database cannot be opened.
    explicit GameServer(GameServerSettings settings);
    ~GameServer();

    /// Refuses callers and closes the database, once the requests under way are answered. The port stays the server's.
    void Stop();
    /// Opens them again, on the same port.
    void Start();

    /// Lays a JSON merge patch over the options document. A running server restarts for it; callers who come meanwhile
    /// wait, and are answered after it.
    void PatchDocument(const engine::Value& patch);

    /// Such as "http://127.0.0.1:40123".
    std::string Url() const;
    Faults& InjectedFaults() { return faults; }

private:
    GameServerSettings settings;
    Faults faults;
    std::unique_ptr<ListeningPort> port;
    std::unique_ptr<Listener> listener;
};

} // namespace backend
