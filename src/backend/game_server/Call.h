#pragma once

#include "backend/game_server/Database.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Sessions.h"
#include "engine/base/Random.h"
#include "engine/value/Json.h"
#include "engine/value/Value.h"
#include "engine/web/WebForm.h"

#include <map>
#include <memory>
#include <tuple>

namespace backend {

class BattleCeiling;
class Boards;
class KeptLines;
class KeptParts;
class KeptProfiles;
class Profile;

/// Of the seconds that `Call::now` counts.
constexpr int64_t DAY = int64_t{24} * 60 * 60;

/// What an unsigned GET, or a page's form, is answered with.
struct Page {
    std::string body;
    std::string contentType = "text/html; charset=utf-8";
    int status = 200;
};

/// The passwords that one request has had stretched, kept through its runs. A stretch takes a tenth of a second, which
/// the server spends outside its lock.
struct Stretching {
    std::map<std::tuple<std::string, std::string, int>, std::string> digests; ///< By password, salt and rounds.
    std::string freshSalt;
};

/// Thrown by `Call::Stretched` for a password that the request has not had stretched yet.
struct Unstretched {
    std::string password;
    std::string salt;
    int rounds;
};

/// One request as its handler sees it. The handler runs alone, inside one transaction of `db`.
struct Call {
    /// The last value of a field. A field that is missing, or is no number, refuses the request.
    const std::string& Text(std::string_view name) const;
    int64_t Int(std::string_view name) const;
    /// A field that holds JSON text.
    engine::Value Json(std::string_view name) const;
    std::string TextOr(std::string_view name, std::string fallback) const;

    /// `password` stretched by `salt` and `rounds`. The first time that a request asks for it, the request is undone
    /// and run once more after the server has stretched it outside its lock.
    std::string Stretched(const std::string& password, const std::string& salt, int rounds) const;
    /// A new random salt, the same through the runs of the request.
    std::string FreshSalt() const;

    /// The player of the session. Without a session it refuses the request.
    int64_t PlayerId() const;
    /// That player's profile, brought up to date. What a signed request changes in it is stored and told to the client.
    Profile& Player();

    std::string path;
    engine::WebForm form; ///< For a page, its query and then its posted form.
    std::optional<Session> session;
    Database& db;
    /// The options document. Its lists and dictionaries serve every request: never change them.
    const engine::Value& document;
    int64_t now; ///< Unix seconds.
    /// A dictionary that holds "status" 1; the handler adds its members.
    engine::Value answer;
    std::shared_ptr<Profile> openProfile = nullptr; ///< What `Player` has loaded.
    /// The scheme, host and port by which this request reached the server, for addresses that lead back to it.
    std::string origin = "";
    std::string body;               ///< What a page's POST carried, as it came: the JSON of a stand-in's interface.
    std::string callerAddress = ""; ///< The client's IP address, as the socket gives it.
    int newPlayersPerHour = Sessions::NEW_PLAYERS_PER_HOUR; ///< That one machine may make.
    /// The server's own chance: the program's seed decides it, never the caller or the clock.
    engine::RandomSource* chance = nullptr;
    Stretching* stretching = nullptr; ///< Without it, a password is stretched at once.
    Boards* boards = nullptr;         ///< The service's boards, which it keeps between requests.
    /// What a battle can honestly pay by the options document, which the service works out once.
    const BattleCeiling* battleCeiling = nullptr;
    /// The server's profiles of the players who asked lately; without it every profile is read from the database.
    KeptProfiles* keptProfiles = nullptr;
    /// The chat's lines as the rooms show them, kept between requests; without it each is made anew.
    KeptLines* keptLines = nullptr;
    /// The options' answer as most players are given it, kept between requests; without it it is made anew.
    KeptParts* keptOptions = nullptr;
    /// What every battle's start answers of the document, kept written; without it it is written anew.
    KeptParts* keptBattleParts = nullptr;
    /// The texts of parts of `answer` that are kept written between requests, which its text takes as they stand.
    engine::Json::WrittenParts written = {};
};

} // namespace backend
