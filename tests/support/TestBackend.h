#pragma once

#include "backend/game_server/GameServer.h"
#include "engine/value/Value.h"
#include "engine/web/WebRequest.h"
#include "support/TemporaryFolder.h"

#include <functional>
#include <map>

namespace backend {
class Database;
}

/// Sends a request and runs frames until it is done.
const engine::WebAnswer& Fetch(const engine::WebRequest::Pointer& request);

/// A form POST with the signature of the default key.
engine::WebRequest::Pointer SignedPost(const std::string& url, const engine::WebForm& form);

/// The real game server as the game builds it in: with the shipped options, an empty database and a fixed step.
///
///     TestBackend backend;
///     const auto player = backend.NewPlayer();
///     EXPECT_EQ(backend.Post(player, "/shop/buyTank", WebForm().Add("tankId", 2))["error"], 3000);
class TestBackend {
public:
    struct Player {
        int64_t id;
        std::string device;
        std::string token;
    };

    /// `optionsPatch` is the text of a JSON merge patch.
    explicit TestBackend(std::string_view optionsPatch = "{}");
    ~TestBackend();

    /// The server's date in Unix seconds: the engine's, which a test starts at the tests' moment.
    static int64_t UnixNow();

    backend::GameServer& Server() { return server; }
    std::string Url(std::string_view path) const { return server.Url() + std::string(path); }
    std::filesystem::path DatabaseFile() const { return folder / "server.sqlite"; }

    Player NewPlayer();
    /// Stops the server, puts a database of the first version of the tables (`FIRST_TABLES`) in place of its own, and
    /// starts it again over that. The database holds one player, with a device, a session and a note of the tests'
    /// own area, whom it gives back; `version` is 1, or 0 for a data folder of the days before the tables had
    /// versions. `older` writes what a later but older server would have kept.
    Player RestartOverFirstTables(int version, const std::function<void(backend::Database&)>& older = {});
    /// The answer's JSON; null if there is none. A player's request is numbered, as the game numbers its own.
    engine::Value Post(std::string_view path, const engine::WebForm& form = {});
    engine::Value Post(const Player& player, std::string_view path, engine::WebForm form = {});
    /// The work that the server's database has done so far, in its own steps (`Database::Steps`), by which a test
    /// compares what requests cost without timing them. The player's request to ask adds the same each time.
    int64_t Work(const Player& player);
    /// The ad network's callback, signed with its default key, for a rewarded view of the player's on the screen.
    engine::Value AdvertWatched(const Player& player, const std::string& screen, const std::string& view = "");

private:
    backend::GameServerSettings Settings(std::string_view optionsPatch) const;

    ::TemporaryFolder folder;
    backend::GameServer server;
    /// The last "requestNum" of each token, counted as the game counts them.
    std::map<std::string, int64_t> requestNumbers;
};
