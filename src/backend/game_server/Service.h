#pragma once

#include "backend/game_server/BattleCeiling.h"
#include "backend/game_server/Boards.h"
#include "backend/game_server/KeptLines.h"
#include "backend/game_server/KeptParts.h"
#include "backend/game_server/KeptProfiles.h"
#include "backend/game_server/Routes.h"

#include <memory>
#include <mutex>

namespace backend {

/// The setting by which the operator lets a server set a damaged database aside and begin with an empty one.
inline constexpr const char* FRESH_DATABASE_SETTING = "server.fresh_database";

/// The game server without its sockets and signatures: it runs one request at a time, each in one transaction. What
/// needs no shared state, a password's stretch and the answer's JSON text, is done outside its lock.
class Service {
public:
    /// A damaged database throws `DamagedDatabase`, unless it is to be set aside for an empty one.
    Service(const std::filesystem::path& databaseFile, engine::Value document, bool startsAnewIfDamaged = false,
            Serving serving = Serving::ManyPlayers, int newPlayersPerHour = Sessions::NEW_PLAYERS_PER_HOUR);

    /// The JSON text that answers a form whose signature is good. Never throws.
    /// `origin` is the scheme, host and port by which the request came, for addresses that lead back to the server.
    std::string Answer(const std::string& path, engine::WebForm form, const std::string& callerAddress = "",
                       std::string origin = "");
    /// An unsigned GET or, when `posted`, the form of a page. Never throws.
    /// `origin` is the scheme, host and port by which the request came; `body` what a page's POST carried.
    Page Show(const std::string& path, engine::WebForm form, bool posted, std::string origin = "",
              std::string body = {});
    bool IsPageForm(const std::string& path) const { return routes.FindPageForm(path); }
    bool TakesUpload(const std::string& path) const { return routes.TakesUpload(path); }
    bool IsUnsignedPost(const std::string& path) const { return routes.FindUnsigned(path); }

    static std::string TextOf(const Refusal& refusal);
    /// Every refusal says in the log why, so that a misspelt path and a line too long do not look the same there.
    static void LogRefusal(const std::string& path, const Refusal& refusal);

    /// A request of one of the other services that the backend stands in for, in a transaction of its own. Never
    /// throws: a failure is HTTP 500.
    Page Serve(const std::string& path, const std::function<Page(Call&)>& work);

private:
    /// A signed request of the client carries a number that no copy of it may take again.
    enum class SignedBy { Nobody, Client };

    /// Commits what `work` wrote, unless it throws. A failure is logged and becomes a refusal.
    void Transact(const std::string& path, engine::WebForm form, const Routes::Handler& work, std::string origin = "",
                  std::string body = {}, const std::string& callerAddress = "", SignedBy signer = SignedBy::Nobody);
    /// One run of the request under the lock. A run that wants a password stretched is undone and gives it, for the
    /// next run, which the stretch precedes outside the lock.
    std::optional<Unstretched> RunOnce(const std::string& path, const engine::WebForm& form,
                                       const Routes::Handler& work, const std::string& origin, const std::string& body,
                                       const std::string& callerAddress, SignedBy signer, Stretching& stretching);

    const Routes routes = Routes::OfAllAreas();
    const engine::Value document;
    const BattleCeiling battleCeiling; ///< Of the document, which no request changes.
    const int newPlayersPerHour;
    std::mutex oneAtATime;
    std::unique_ptr<Database> db;
    engine::RandomSource chance; ///< Drawn from by one request at a time.
    Boards boards;               ///< What every caller of the week is shown of them, kept between its requests.
    KeptProfiles profiles;       ///< Of the players who asked lately.
    KeptSessions sessions;
    KeptParts options;     ///< The options' answer, as its load gives most players.
    KeptParts battleParts; ///< The document's parts of every battle's start.
    KeptLines lines;       ///< The chat's, as the rooms show them.
};

} // namespace backend
