#pragma once

#include "backend/game_server/Call.h"
#include "backend/game_server/TableVersions.h"

#include <functional>
#include <map>
#include <set>

namespace backend {

enum class SessionNeed { Required, Optional };

/// The routing table: which handler answers which path, and which tables the handlers need.
class Routes {
public:
    using Handler = std::function<void(Call&)>;
    using PageHandler = std::function<Page(Call&)>;
    /// Hears how a request that a door step let in ended: with its refusal, or null once it was answered.
    using Outcome = std::function<void(const Refusal* refusal, int64_t now)>;
    /// A step at the door of a signed route, before its request is tried and outside the server's lock: it throws a
    /// `Refusal` to turn the caller away untried, or lets him in and gives what hears how his request ends. `now` is
    /// in Unix seconds.
    using DoorStep = std::function<Outcome(const engine::WebForm& form, const std::string& callerAddress, int64_t now)>;

    struct Route {
        Handler handler;
        SessionNeed session;
        DoorStep door;
    };

    /// The table of all areas in the program.
    static Routes OfAllAreas();

    /// The tables as the first version of the database had them. They say IF NOT EXISTS, since a data folder of
    /// those days has them already without a version. Never change them, nor add to them: a kept database never runs
    /// them again, so it would not follow. A new table, column or index is a `Migration`.
    void Tables(Sql definitions) { tables.push_back(definitions); }
    /// A later change of the tables, such as a new table or column: it runs once on every database of an older
    /// version, new ones included, in the order of the versions, each a line of `TableVersion`. A change that spans
    /// areas has each area give its own tables' part, which stands alone: the parts run in the order of the areas.
    void Migration(TableVersion version, Sql statements);
    /// A signed form with a signed JSON answer. A final "*" stands for any rest of the path; only a whole path has a
    /// door step.
    void Post(std::string path, Handler handler, SessionNeed session = SessionNeed::Required, DoorStep door = {});
    /// An unsigned GET or HEAD. A final "*" stands for any rest of the path.
    void Get(std::string path, PageHandler handler);
    /// The unsigned POST of a form on a page.
    void PostFromPage(std::string path, PageHandler handler);
    /// The unsigned POST of a multipart form, whose file parts become fields. No other path reads that kind of form.
    void PostUpload(std::string path, PageHandler handler);
    bool TakesUpload(const std::string& path) const { return uploads.contains(path); }
    /// An unsigned POST with a JSON answer and no session, for a caller who proves himself in the form.
    void PostUnsigned(std::string path, Handler handler);
    /// Steps around the handler of every signed request that has a session, in the same transaction.
    void BeforeEach(Handler step) { before.push_back(std::move(step)); }
    void AfterEach(Handler step) { after.push_back(std::move(step)); }

    /// Brings the database's tables to the newest version. A database of a newer server than this one throws.
    void CreateTables(Database& db) const;
    int NewestVersion() const { return migrations.empty() ? FIRST_VERSION : migrations.rbegin()->first; }
    /// The versions of the later changes, in order.
    std::vector<int> Versions() const;

    static constexpr int FIRST_VERSION = static_cast<int>(TableVersion::First);
    /// Runs the handler of a signed request between those steps. Refuses an unknown path or a missing session.
    void Dispatch(Call& call) const;
    /// Null when there is none.
    const PageHandler* FindPage(const std::string& path) const;
    const PageHandler* FindPageForm(const std::string& path) const;
    const Handler* FindUnsigned(const std::string& path) const;
    const DoorStep* FindDoorStep(const std::string& path) const;

private:
    std::vector<Sql> tables;
    std::multimap<int, Sql> migrations;
    std::map<std::string, Route> posts;
    std::map<std::string, PageHandler> pages;
    std::map<std::string, PageHandler> pageForms;
    std::set<std::string> uploads;
    std::map<std::string, Handler> unsignedPosts;
    std::vector<Handler> before;
    std::vector<Handler> after;
};

/// Each area of the server defines one constant of this kind in its own file, and no list names it:
///
///     const Area FRIENDS("friends", [](Routes& routes) { routes.Post("/player/addFriend", AddFriend); });
///
/// Areas fill the table in the order of their names.
struct Area {
    Area(std::string name, void (*describe)(Routes&));
};

} // namespace backend
