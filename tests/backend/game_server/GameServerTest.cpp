/*
 * Runs the whole game server inside the test and checks what it keeps to across requests:
 * signatures and refusals, sessions and request numbers, changes of a kept database, injected
 * faults, secrets in the log and damage to the file. Most tests build on GameServerTest, which
 * gives each a new server and a first player, and on a small area of note routes that write and
 * list rows for the calling player. The count of notes then shows whether a request was carried
 * out. Where time has to pass, a test runs one long frame of the game's clock and does not wait.
 */
#include "backend/game_server/Database.h"
#include "backend/game_server/OptionsDocument.h"
#include "backend/game_server/Routes.h"
#include "backend/game_server/Sessions.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/device/Config.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"
#include "support/TestBackend.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <future>
#include <gmock/gmock.h>
#include <httplib.h>
#include <random>
#include <sqlite3.h>
#include <thread>

using namespace backend;
using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Writes before it looks at its field, so that a refusal has something to undo.
void AddNote(Call& call)
{
    const int64_t row = call.db.Insert("INSERT INTO test_notes (player) VALUES (?)", call.PlayerId());
    // Any exception that is no refusal stands for a broken handler: the client gets error 1002,
    // and the row inserted above must vanish again.
    if (call.Text("note") == "throw")
        throw std::runtime_error("the handler broke");
    call.db.Run("UPDATE test_notes SET note = ? WHERE rowid = ?", call.Text("note"), row);
}

void ListNotes(Call& call)
{
    // The rows are added after the list was put into the answer, so this value has to stand for
    // that same list and not for a copy.
    Value notes = call.answer.Set("notes", Value::NewList());
    for (const SqlRow& row : call.db.Rows("SELECT note FROM test_notes WHERE player = ?", call.PlayerId()))
        notes.Add(row.Text(0));
}

// As a global object it is built before the tests run, so the routes and the table are known when
// the first server starts. The column's default is what a row holds between the insert and the
// update in AddNote.
const Area NOTES("test notes", [](Routes& routes) {
    routes.Tables("CREATE TABLE IF NOT EXISTS test_notes (player INTEGER, note TEXT DEFAULT '')");
    routes.Post("/test/note", AddNote);
    routes.Post("/test/notes", ListNotes);
    routes.Get("/test/page/*", [](Call& call) { return Page{fmt::format("{} of {}", call.path, call.PlayerId())}; });
    routes.PostFromPage("/test/page/", [](Call& call) { return Page{call.Text("word")}; });
});

// The answer's signature covers the key, the signature of the request and the answer's body, in
// that order. It therefore holds only for an answer to that request; a request without a signature
// counts as an empty text.
bool IsSigned(const WebRequest& request)
{
    const std::string* asked = request.Question().headers.Find("X-SIGNATURE");
    const std::string* answered = request.Answer().headers.Find("X-SIGNATURE");
    return answered && *answered == Digest::Sha512(DEFAULT_SIGNING_KEY + (asked ? *asked : "") + request.Answer().body);
}

class GameServerTest : public testing::Test {
protected:
    // Names the token itself, for requests that are built without a Player to take it from.
    WebForm Note(std::string text) const { return WebForm().Add("note", std::move(text)).Add("token", player.token); }
    Value Notes() { return backend.Post(player, "/test/notes")["notes"]; }

    // Must stay above the player, whose initializer already calls it.
    TestBackend backend;
    const TestBackend::Player player = backend.NewPlayer();
};

TEST_F(GameServerTest, ADeviceKeepsItsPlayerAndASessionItsDataThroughARestart)
{
    // A quote that would end an SQL literal, a letter outside ASCII and 20,000 characters more:
    // all of it has to come back as plain data.
    const std::string hostile = "'); DROP TABLE test_notes; -- я" + std::string(20'000, 'x');
    EXPECT_EQ(backend.Post("/test/note", Note(hostile))["status"], 1);
    backend.Server().Stop();
    EXPECT_THAT(Fetch(WebRequest::Head(backend.Url(""))).error, HasSubstr("connection"));
    backend.Server().Start();

    // The form holds two device fields, a model name and then the key that the server gave out.
    // The player must be found by the key all the same.
    const Value again = backend.Post("/options/load", WebForm().Add("device", "A model").Add("device", player.device));
    EXPECT_EQ(again["playerId"], player.id);
    EXPECT_NE(again["token"], player.token);
    EXPECT_NEAR(again["time"].AsDouble(), Time::UtcMilliseconds() / 1000.0, 1.1);
    EXPECT_FALSE(again.Has("server"));
    EXPECT_EQ(Notes(), ValueList{hostile});

    // A key that the server never gave out is not taken over: its sender becomes a new player and
    // is given another key.
    const Value stranger = backend.Post("/options/load", WebForm().Add("device", "made up"));
    EXPECT_EQ(stranger["playerId"], player.id + 1) << "a restart skips no id";
    EXPECT_NE(stranger["device"], "made up");
    // The token alone decides who is asking. This form claims the first player's id and device,
    // but with the stranger's token it gets the stranger's list, which is empty.
    const WebForm posing =
        WebForm().Add("playerId", player.id).Add("device", player.device).Add("token", stranger["token"].AsText());
    EXPECT_EQ(backend.Post("/test/notes", posing)["notes"].Count(), 0);
}

/// Whether a socket of another program could bind the port on loopback, asking for reuse of the address as most
/// servers do, or not.
bool AnotherCanBind(int port, bool reuse)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int value = reuse ? 1 : 0;
    // Linux lets two sockets that both ask for reuse share a port while neither listens, so a port
    // that is merely held can pass one of the two checks and fail the other.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &value, sizeof value);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return bound;
}

TEST_F(GameServerTest, ThePortStaysTheServersThroughChangesOfTheOptionsAndAStop)
{
    const int port = std::stoi(backend.Url("").substr(backend.Url("").rfind(':') + 1));
    // Another program that wants a port at the moment the server changes its listener must not get this one.
    std::atomic<bool> patching = true;
    std::atomic<int> taken = 0;
    // Tries to bind without a pause, so that even a short gap between closing the old listener and
    // opening the next would show as a count above 0.
    std::thread intruder([&] {
        while (patching)
            taken += AnotherCanBind(port, true) ? 1 : 0;
    });
    // The value runs from 5 to 14, so each patch really changes the document.
    for (int patch = 0; patch < 10; ++patch)
        backend.Server().PatchDocument(
            Json::Parse(fmt::format(R"({{"options": {{"GameData": {{"maxPlayers": {}}}}}}})", 5 + patch)).value());
    patching = false;
    intruder.join();
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(Notes(), ValueList{});

    backend.Server().Stop();
    // A socket that is bound but does not listen gives both things asked for here: callers are
    // refused at once, and no other program can take the port.
    EXPECT_THAT(Fetch(WebRequest::Head(backend.Url(""))).error, HasSubstr("connection")) << "refused at once";
    EXPECT_FALSE(AnotherCanBind(port, false));
    EXPECT_FALSE(AnotherCanBind(port, true));
    backend.Server().Start();
    EXPECT_EQ(backend.Url(""), fmt::format("http://127.0.0.1:{}", port));
    EXPECT_EQ(Notes(), ValueList{});
}

// Makes each run of white space one space and drops it at the start, so that definitions that
// differ only in their line breaks and indents compare equal: "a  (\n b" becomes "a ( b". A run at
// the end still leaves one space.
std::string OneSpaced(const std::string& text)
{
    std::string spaced;
    for (const char letter : text) {
        // std::isspace is undefined for negative values, which a plain char can have for bytes
        // above 127, hence the cast.
        if (!std::isspace(static_cast<unsigned char>(letter)))
            spaced += letter;
        else if (!spaced.empty() && spaced.back() != ' ')
            spaced += ' ';
    }
    return spaced;
}

/// Each table and index of the database by its name, with its definition.
std::map<std::string, std::string> SchemaOf(const std::filesystem::path& file)
{
    Database db(file);
    std::map<std::string, std::string> schema;
    // SQLite makes indexes of its own for some keys and constraints and keeps no definition for
    // them; the condition leaves those out.
    for (const SqlRow& row : db.Rows("SELECT name, sql FROM sqlite_master WHERE sql IS NOT NULL"))
        schema[row.Text(0)] = OneSpaced(row.Text(1));
    return schema;
}

/// What a kept database lacks, or has otherwise, of what a new one has.
std::vector<std::string> DifferencesFrom(const std::map<std::string, std::string>& fresh,
                                         const std::map<std::string, std::string>& kept)
{
    // Goes both ways: first over the new schema, for what the kept one lacks or defines otherwise,
    // then over the kept one, for what the new one does not have. An empty list means that the two
    // are the same.
    std::vector<std::string> differences;
    for (const auto& [name, definition] : fresh) {
        const auto found = kept.find(name);
        if (found == kept.end())
            differences.push_back(name + " only in a new database: " + definition);
        else if (found->second != definition)
            differences.push_back(name + " is " + found->second + " in a kept database, " + definition +
                                  " in a new one");
    }
    for (const auto& [name, definition] : kept)
        if (!fresh.contains(name))
            differences.push_back(name + " only in a kept database: " + definition);
    return differences;
}

// A change of the tables that is written into `Routes::Tables`, or that assumes a new database, fails here.
TEST_F(GameServerTest, AKeptDatabaseOfTheFirstTablesFollowsEveryLaterChangeOnceAndKeepsItsRows)
{
    // Read before the loop, while the file is still the one that this server made new; the loop
    // puts databases with the first tables in its place.
    const auto fresh = SchemaOf(backend.DatabaseFile());
    for (const int version : {Routes::FIRST_VERSION, 0}) {
        const TestBackend::Player kept = backend.RestartOverFirstTables(version);
        EXPECT_EQ(backend.Post(kept, "/test/notes")["notes"], ValueList{"kept"}) << "version " << version;
        EXPECT_EQ(backend.Post("/options/load", WebForm().Add("device", kept.device))["playerId"], kept.id)
            << "version " << version;
        // The ids must go on above the kept player's, or a new player would collide with him.
        EXPECT_GT(backend.NewPlayer().id, kept.id) << "version " << version;
        backend.Server().Stop();
        EXPECT_EQ(DifferencesFrom(fresh, SchemaOf(backend.DatabaseFile())), std::vector<std::string>{})
            << "version " << version;
        EXPECT_EQ(Database(backend.DatabaseFile()).SchemaVersion(), Routes::OfAllAreas().NewestVersion());
    }
}

TEST(DatabaseTables, EachLineOfTheVersionsIsOneChangeFromTheSecondOnWithNoGap)
{
    std::vector<int> versions;
    // TableVersion::Next stands behind the last version, so the loop stops before it. The
    // comparison fails on a number that is left out, doubled or out of order.
    for (int version = Routes::FIRST_VERSION + 1; version < static_cast<int>(TableVersion::Next); ++version)
        versions.push_back(version);
    EXPECT_EQ(Routes::OfAllAreas().Versions(), versions);
}

TEST(DatabaseTables, LaterChangesRunOnceAndInOrderOnAnOlderDatabase)
{
    const ::TemporaryFolder folder;
    Database db(folder / "server.sqlite");
    // The table is there already with a row in it, so the CREATE TABLE IF NOT EXISTS below changes
    // nothing and the column has to come from the migration.
    db.RunScript("CREATE TABLE kits (name TEXT); INSERT INTO kits VALUES ('old')");

    Routes routes;
    routes.Tables("CREATE TABLE IF NOT EXISTS kits (name TEXT)");
    // Registered before version 2, though it needs the column that version 2 adds: it can only
    // work if the changes run by their number and not by the order of registration.
    routes.Migration(TableVersion{3}, "UPDATE kits SET colour = 'red' WHERE colour IS NULL");
    routes.Migration(TableVersion{2}, "ALTER TABLE kits ADD COLUMN colour TEXT");
    // Another area's part of the same change, after the first.
    routes.Migration(TableVersion{2}, "UPDATE kits SET name = name || ' ' || typeof(colour)");
    // Version 1 is the first tables themselves, so changes begin at 2.
    EXPECT_THROW(routes.Migration(TableVersion{1}, "SELECT 1"), std::logic_error);
    routes.CreateTables(db);
    // The second call must find nothing to do. Were version 2 run again, SQLite would refuse to
    // add a column that exists.
    routes.CreateTables(db);
    // The name tells the order: typeof(colour) gave "null", so the second part of version 2 ran
    // after the column was added and before version 3 wrote "red" into it.
    EXPECT_EQ(db.Row("SELECT name, colour FROM kits")->columns, (std::vector<SqlValue>{"old null", "red"}));
    EXPECT_EQ(routes.Versions(), (std::vector<int>{2, 3}));
    EXPECT_EQ(db.SchemaVersion(), 3);

    // One above the highest registered version, 3, as if a later server had written the file: such
    // a database is refused, not used as it is.
    db.SetSchemaVersion(4);
    EXPECT_THAT([&] { routes.CreateTables(db); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("newer")));
}

TEST(DatabaseTables, AChangeAfterTheKeptOnesMayNotSayIfNotExists)
{
    // By the last kept one, so that the test stays true as changes are added.
    const TableVersion later{static_cast<int>(TableVersion::BoardWeekChanges) + 1};
    const auto refused = testing::ThrowsMessage<std::logic_error>(HasSubstr("IF NOT EXISTS"));
    Routes routes;
    // The last kept version may still use the words; the number after it is the first that may
    // not.
    EXPECT_NO_THROW(routes.Migration(TableVersion::BoardWeekChanges, "CREATE INDEX IF NOT EXISTS kept ON kits (name)"));
    EXPECT_THAT([&] { routes.Migration(later, "CREATE TABLE IF NOT EXISTS tanks (name TEXT)"); }, refused);
    // SQL keywords have no fixed case, so the check must not depend on it either.
    EXPECT_THAT([&] { routes.Migration(later, "create index if Not exists a ON b (c)"); }, refused);
    EXPECT_NO_THROW(routes.Migration(later, "CREATE TABLE tanks (name TEXT)"));
}

TEST_F(GameServerTest, ABadRequestGetsASignedRefusalAndChangesNothing)
{
    const std::string url = backend.Url("/test/note");
    const auto missigned = SignedPost(url, Note("a"));
    // Replaces a signature that was right by one over the same body with another key, so the key
    // is the only thing wrong with the request.
    missigned->SetHeader("X-SIGNATURE", Digest::Sha512("another key" + missigned->Question().body));
    const struct {
        const char* why;
        WebRequest::Pointer request;
        int error;
        const char* logged; ///< What the server's log says of it.
    } cases[] = {
        {"wrong signature", missigned, 1000, "[Server] /test/note refused (1000): the signature does not hold"},
        {"no signature", WebRequest::Post(url, Note("a")), 1000, "refused (1000): the signature does not hold"},
        {"multipart", WebRequest::PostMultipart(url, {{"note", "a"}}), 1000,
         "refused (1000): the body is above 1 MiB, too slow, or multipart"},
        {"unknown token", SignedPost(url, Note("a").Add("token", "guess")), 4001,
         "[Server] /test/note refused (4001): the path needs a session"},
        {"no token", SignedPost(url, WebForm().Add("note", "a")), 4001, "refused (4001): the path needs a session"},
        {"unknown path", SignedPost(url + "/more", Note("a")), 1000,
         "[Server] /test/note/more refused (1000): no such path"},
        {"line break in the path", SignedPost(url + "%0A", Note("a")), 1000, "[Server] /test/note\\x0a refused (1000)"},
        {"missing field", SignedPost(url, WebForm().Add("token", player.token)), 1000, "refused (1000): no field note"},
        {"oversized", SignedPost(url, Note(std::string(2 << 20, 'a'))), 1000,
         "refused (1000): the body is above 1 MiB, too slow, or multipart"},
        {"exception", SignedPost(url, Note("throw")), 1002, "[Server] /test/note refused (1002): the handler failed"},
    };
    for (const auto& [why, request, error, logged] : cases) {
        // A new capture for each case, so that a line logged for an earlier one cannot pass for
        // this one's.
        const CapturedLog log;
        // A refusal is still HTTP 200; the error stands in the signed body.
        EXPECT_EQ(Fetch(request).status, 200) << why;
        EXPECT_EQ(request->Answer().body, fmt::format(R"({{"status":0,"error":{}}})", error)) << why;
        EXPECT_TRUE(IsSigned(*request)) << why;
        EXPECT_TRUE(log.Has(logged)) << why << "\n" << log.Text();
    }
    // The cases "missing field" and "exception" reach the handler and insert a row before they
    // fail, so an empty list also proves that the row was undone.
    EXPECT_EQ(Notes(), Value::NewList());
}

TEST_F(GameServerTest, ACopyOfASignedRequestChangesNothing)
{
    const CapturedLog log;
    // A session remembers the last 256 numbers. After 10, the late 8 and 9 are still taken once
    // each; after 400, all up to 400 - 256 = 144 are refused, so 100 is too old though it never
    // came. The refused 0 and 2^40 must not move the window, or 402 would fail after them.
    const struct {
        const char* why;
        int64_t number;
        int status;
    } sent[] = {
        {"the first", 10, 1},
        {"the same again", 10, 0},
        {"an earlier one that came late", 8, 1},
        {"another that came late", 9, 1},
        {"the late one again", 8, 0},
        {"far ahead", 400, 1},
        {"one that the window has left behind", 100, 0},
        {"the next", 401, 1},
        {"none that the game counts", 0, 0},
        {"beyond what the game counts", int64_t{1} << 40, 0},
        {"the next after those", 402, 1},
    };
    // A session of its own, so that these numbers do not meet those of the fixture's requests.
    const std::string token = backend.Post("/options/load", WebForm().Add("device", player.device))["token"].AsText();
    const auto numbered = [&](const char* text, int64_t number, const std::string& session) {
        return SignedPost(backend.Url("/test/note"),
                          WebForm().Add("note", text).Add("token", session).Add("requestNum", number));
    };
    int carriedOut = 0;
    for (const auto& [why, number, status] : sent) {
        const auto request = numbered(why, number, token);
        EXPECT_EQ(Json::Parse(Fetch(request).body).value_or(Value())["status"], status) << why;
        // The expected status is 1 for a request that is carried out and 0 for a refused one, so
        // the sum is the number of notes to be found, here 6.
        carriedOut += status;
    }
    EXPECT_EQ(Notes().Count(), carriedOut);
    EXPECT_TRUE(log.Has("[Server] /test/note refused (1000): request 10 came already")) << log.Text();
    EXPECT_TRUE(log.Has("[Server] /test/note refused (1000): request 100 is older than the last 256")) << log.Text();

    // A refused request keeps its number, though all that its handler wrote is undone.
    EXPECT_EQ(Json::Parse(Fetch(numbered("throw", 403, token)).body).value_or(Value())["error"], 1002);
    EXPECT_EQ(Json::Parse(Fetch(numbered("again", 403, token)).body).value_or(Value())["status"], 0);
    EXPECT_TRUE(log.Has("[Server] /test/note refused (1000): request 403 came already")) << log.Text();
    EXPECT_EQ(Notes().Count(), carriedOut);
    // So does a session's first request, refused, with which its use is first written; its window moves with it.
    const std::string fresh = backend.Post("/options/load", WebForm().Add("device", player.device))["token"].AsText();
    // It lacks the note, so the handler refuses it after the number 300 was taken.
    const auto unnoted = SignedPost(backend.Url("/test/note"), WebForm().Add("token", fresh).Add("requestNum", 300));
    EXPECT_EQ(Json::Parse(Fetch(unnoted).body).value_or(Value())["error"], 1000);
    EXPECT_EQ(Json::Parse(Fetch(numbered("again", 300, fresh)).body).value_or(Value())["status"], 0);
    // 300 - 256 = 44 is the highest number that the window has left behind.
    EXPECT_EQ(Json::Parse(Fetch(numbered("long ago", 44, fresh)).body).value_or(Value())["status"], 0);
    EXPECT_TRUE(log.Has("[Server] /test/note refused (1000): request 300 came already")) << log.Text();
    EXPECT_TRUE(log.Has("[Server] /test/note refused (1000): request 44 is older than the last 256")) << log.Text();
    EXPECT_EQ(Notes().Count(), carriedOut);

    // Copies sent at once, before the first is answered, are still too many.
    std::vector<WebRequest::Pointer> burst;
    for (int copy = 0; copy < 5; ++copy)
        burst.push_back(numbered("burst", 500, token));
    // No frame runs between the sends, so none of the five has been seen as answered when the last
    // goes out.
    for (const auto& request : burst)
        request->Send();
    while (std::ranges::any_of(burst, [](const auto& request) { return !request->IsDone(); }))
        FrameLoop::RunFrame();
    // It does not matter which of the five is carried out, as long as it is one alone.
    EXPECT_EQ(Notes().Count(), carriedOut + 1);

    // What the session has seen outlives a restart of the server.
    backend.Server().Stop();
    backend.Server().Start();
    // The highest number so far is 500, so 244 is just too old and 245 just within the window. The
    // order counts: 501 moves the window on, and 245 would be refused after it.
    for (const auto& [number, status] : {std::pair{500, 0}, {244, 0}, {245, 1}, {501, 1}}) {
        EXPECT_EQ(Json::Parse(Fetch(numbered("after a restart", number, token)).body).value_or(Value())["status"],
                  status)
            << "request " << number << " after a restart";
    }
}

TEST_F(GameServerTest, AKeptDatabaseKeepsTheNumbersThatItsSessionsTook)
{
    // As an older server kept them: a row for each number, and no use noted for the session.
    const auto older = [](Database& db) {
        db.RunScript("CREATE TABLE session_requests (session TEXT NOT NULL, number INTEGER NOT NULL, "
                     "PRIMARY KEY (session, number)) WITHOUT ROWID");
        // The SELECT gives each number to each session in the table, by its digest.
        for (const int number : {100, 98, 236, 237, 300})
            db.Run("INSERT INTO session_requests SELECT digest, ? FROM sessions", number);
    };
    const TestBackend::Player kept = backend.RestartOverFirstTables(Routes::FIRST_VERSION, older);
    // The kept 300 sets the window, so 44 is too old and 45 the lowest still open. After 301 the
    // bound is 45 itself, which was also used by then, and 46 is the lowest that can be taken.
    const struct {
        int64_t number;
        int status;
    } sent[] = {{300, 0}, {100, 0}, {98, 0},  {236, 0}, {237, 0}, {44, 0},
                {99, 1},  {45, 1},  {299, 1}, {301, 1}, {45, 0},  {46, 1}};
    for (const auto& [number, status] : sent) {
        EXPECT_EQ(backend.Post("/test/notes", WebForm().Add("token", kept.token).Add("requestNum", number))["status"],
                  status)
            << "request " << number;
    }
}

TEST_F(GameServerTest, AGameOutlivesRestartsOfAnotherCopyOnItsDevice)
{
    const auto passSecond = [] {
        // One long frame moves the game's clock by a second, so that uses before and after it bear
        // different times without a real wait.
        Time::SetNextFrameLength(1);
        FrameLoop::RunFrame();
    };
    // A request that the game sent without its number is a use of the session all the same.
    for (const bool numbered : {true, false}) {
        const TestBackend::Player game = numbered ? player : backend.NewPlayer();
        std::vector<std::string> restarts;
        // Each round starts another copy on the device and then uses the game, so the game is
        // always the session used last when the next start ends the surplus.
        for (int start = 0; start < 6; ++start) {
            passSecond();
            restarts.push_back(backend.Post("/options/load", WebForm().Add("device", game.device))["token"].AsText());
            passSecond();
            const Value answer = numbered ? backend.Post(game, "/test/notes")
                                          : backend.Post("/test/notes", WebForm().Add("token", game.token));
            ASSERT_EQ(answer["status"], 1) << "the running game, after restart " << start << ", numbered " << numbered;
        }
        for (size_t at = 0; at < restarts.size(); ++at) {
            const Value answer = backend.Post("/test/notes", WebForm().Add("token", restarts[at]));
            // A device keeps four sessions: here the game's and those of the last three of the six
            // restarts, at 3, 4 and 5.
            EXPECT_EQ(answer["status"], at + 3 >= restarts.size() ? 1 : 0)
                << "restart " << at << ", numbered " << numbered;
        }
    }
}

TEST_F(GameServerTest, OfTwoCopiesUsedLastInTheSameSecondTheNewerStays)
{
    const auto passSeconds = [](int seconds) {
        Time::SetNextFrameLength(seconds);
        FrameLoop::RunFrame();
    };
    const auto restart = [&] {
        passSeconds(1);
        return backend.Post("/options/load", WebForm().Add("device", player.device))["token"].AsText();
    };
    const auto use = [&](const std::string& token) {
        return backend.Post("/test/notes", WebForm().Add("token", token))["status"];
    };
    // Opened after the fixture's session on the same device, so it is the newer of the two that
    // are compared at the end.
    const std::string newer = restart();
    passSeconds(1);
    ASSERT_EQ(use(player.token), 1);
    passSeconds(1);
    ASSERT_EQ(use(newer), 1);
    // The newer copy and then the older one, in one second: the older was used as lately, not later.
    passSeconds(7);
    // Both sessions get the same last second here, and the older one is used after the newer.
    // Going by the order of use would keep the wrong one.
    ASSERT_EQ(use(newer), 1);
    ASSERT_EQ(use(player.token), 1);
    // Three more starts make five sessions where four may stay, so exactly one of the two compared
    // has to go.
    for (int more = 0; more < 3; ++more)
        restart();
    EXPECT_EQ(use(newer), 1);
    EXPECT_EQ(use(player.token), 0);
    const SqlRow left =
        Database(backend.DatabaseFile())
            .Totals("SELECT COUNT(*) FROM session_uses WHERE session NOT IN (SELECT digest FROM sessions)");
    EXPECT_EQ(left.Int(0), 0) << "an ended session takes its use with it";
}

TEST_F(GameServerTest, AKeptDatabaseEndsTheSessionsOfADeviceInTheOrderInWhichTheyBegan)
{
    // All seven began in the same second, as an older server kept them: the first to begin ends first.
    const std::vector<std::string> older = {"second", "third", "fourth", "fifth", "sixth", "seventh"};
    const TestBackend::Player kept = backend.RestartOverFirstTables(Routes::FIRST_VERSION, [&](Database& db) {
        // The table holds only the digest of a token, so inserting the digest of a chosen word
        // makes that word a valid token. Device and start are copied from the first row, which
        // leaves nothing but the order of the rows to tell the sessions apart.
        for (const std::string& token : older)
            db.Run("INSERT INTO sessions SELECT ?, device, started FROM sessions WHERE rowid = 1",
                   Digest::Sha512(token));
    });
    // This start makes the eighth session, so the four oldest must end: the kept player's own and
    // the first three of the list.
    ASSERT_EQ(backend.Post("/options/load", WebForm().Add("device", kept.device))["playerId"], kept.id);
    const auto status = [&](const std::string& token) {
        return backend.Post("/test/notes", WebForm().Add("token", token))["status"];
    };
    EXPECT_EQ(status(kept.token), 0) << "the first";
    // Beside the new session, three of the list stay: fifth, sixth and seventh, from place 3 on.
    for (size_t at = 0; at < older.size(); ++at)
        EXPECT_EQ(status(older[at]), at >= 3 ? 1 : 0) << older[at];
}

TEST_F(GameServerTest, ADeviceThatHasStartedMoreOftenThanItsRangeOfSessionsHoldsGoesOnEndingTheOldest)
{
    // Made right after the first player, so its device's range of ids is the one that could be hit
    // if the first device ran past its own.
    const TestBackend::Player next = backend.NewPlayer();
    backend.Server().Stop();
    {
        Database db(backend.DatabaseFile());
        const int64_t device =
            db.Row("SELECT device FROM sessions WHERE digest = ?", Digest::Sha512(player.token))->Int(0);
        // Gives the session the last of the 2^SESSION_ID_BITS ids of its device, so that the next
        // start finds no higher one left in the range.
        db.Run("UPDATE sessions SET id = ? WHERE digest = ?",
               Sessions::FirstSessionId(device) + (int64_t{1} << Sessions::SESSION_ID_BITS) - 1,
               Digest::Sha512(player.token));
    }
    backend.Server().Start();
    std::vector<std::string> restarts;
    for (int start = 0; start < 5; ++start) {
        const Value opened = backend.Post("/options/load", WebForm().Add("device", player.device));
        ASSERT_EQ(opened["playerId"], player.id) << "start " << start;
        restarts.push_back(opened["token"].AsText());
    }
    const auto status = [&](const std::string& token) {
        return backend.Post("/test/notes", WebForm().Add("token", token))["status"];
    };
    EXPECT_EQ(status(player.token), 0);
    // With the old session there were six in all. The four that stay are the last four of the five
    // starts, so the one at 0 ended too.
    for (size_t at = 0; at < restarts.size(); ++at)
        EXPECT_EQ(status(restarts[at]), at >= 1 ? 1 : 0) << "start " << at;
    EXPECT_EQ(status(next.token), 1) << "the next device's session";
}

TEST_F(GameServerTest, OneMachineMakesSoManyNewPlayersAnHourAndAKnownDeviceIsNeverHeldUp)
{
    const auto load = [&](const std::string& device) { return backend.Post("/options/load", {{"device", device}}); };
    // The fixture's own player is the first of the ten for this machine, so nine more are allowed.
    for (int made = 1; made < 10; ++made)
        ASSERT_EQ(load("")["status"], 1) << "player " << made + 1;
    const CapturedLog log;
    const Value refused = load("");
    EXPECT_EQ(refused["error"], 1016);
    EXPECT_GT(refused["wait"].LongOr(0), 0);
    EXPECT_TRUE(log.Has("10 new players from this machine within an hour, 10 at most"));
    // A known device makes no new player, so the bound must not touch it even while it is reached.
    EXPECT_EQ(load(player.device)["playerId"], player.id);

    Time::SetNextFrameLength(3600);
    FrameLoop::RunFrame();
    EXPECT_EQ(load("")["status"], 1) << "an hour later";
}

TEST(Sessions, ADeviceKeepsTheFourUsedLastWhateverItsUsesWriteAndItsKeptSessionsKnow)
{
    // Uses and starts of two devices in random order, with as many in one second as across seconds; each start ends
    // all but the four sessions of its device used last, and of two used last in the same second the newer stays.
    // Numbered uses write the use with the number, and a number taken is refused again however the session is found.
    struct Modelled {
        // Emptied to mark a session as ended, until erase_if takes it out of the model.
        std::string token;
        int device;
        int64_t lastUse;
        int order; ///< Of the starts.
        // The highest number taken so far; each numbered use sends the next one, beginning with 1.
        int64_t lastNumber = 0;
    };
    // Three ways to the same result: each session looked up in the database, then with the kept
    // sessions, then with those and with numbers that are written along with the use.
    for (const auto [keeps, numbered] : {std::pair(false, false), std::pair(true, false), std::pair(true, true)}) {
        const ::TemporaryFolder folder;
        backend::Database db(folder / "server.sqlite");
        backend::Routes::OfAllAreas().CreateTables(db);
        backend::KeptSessions kept;
        // The seed is fixed and the standard defines this generator's sequence, so a step that
        // fails will fail again in the next run.
        std::mt19937 chance(7);
        int64_t now = 1'728'000'000;
        std::vector<std::string> devices(2);
        std::vector<Modelled> live;
        int starts = 0;
        for (int step = 0; step < 5000; ++step) {
            // The clock moves by a second in about one step of four, which puts several uses into
            // the same second and so makes the ties that have to be settled.
            now += chance() % 4 == 0;
            const int device = static_cast<int>(chance() % 2);
            // A device without a key has no session to use yet, so its first step has to be a
            // start. Opening with an empty key makes a new device, and the key returned is kept so
            // that later starts are the same device's.
            if (devices[device].empty() || chance() % 3 == 0) {
                const backend::Sessions::Opened opened = backend::Sessions::Open(db, devices[device], now, "10.0.0.1");
                devices[device] = opened.device;
                kept.Clear(); // As the server does once a start has written the sessions.
                live.push_back({opened.token, device, now, starts++});
                // These pointers into the list are good only until erase_if moves its elements, so
                // the sorting and the marking come before it.
                std::vector<Modelled*> mine;
                for (Modelled& session : live)
                    if (session.device == device)
                        mine.push_back(&session);
                // Latest use first and, within one second, the later start first; whatever stands
                // behind the fourth place has ended.
                std::ranges::sort(mine, std::greater<>(),
                                  [](const Modelled* session) { return std::pair(session->lastUse, session->order); });
                for (size_t ended = 4; ended < mine.size(); ++ended)
                    mine[ended]->token.clear();
                std::erase_if(live, [](const Modelled& session) { return session.token.empty(); });
            } else {
                std::vector<Modelled*> mine;
                for (Modelled& session : live)
                    if (session.device == device)
                        mine.push_back(&session);
                // The list is never empty here: a device with a key has started at least once, and
                // at least its newest session stays.
                Modelled& used = *mine[chance() % mine.size()];
                const std::optional<backend::Session> found =
                    backend::Sessions::Find(db, used.token, now, keeps ? &kept : nullptr, numbered);
                ASSERT_TRUE(found) << "step " << step << (keeps ? ", kept" : "");
                used.lastUse = now;
                if (numbered) {
                    // The first time, the number must be new; sent again below, it must be known,
                    // whether it is found in the kept sessions or, once they are cleared, in the
                    // database.
                    ASSERT_EQ(backend::Sessions::TakeRequestNumber(db, *found, ++used.lastNumber, &kept),
                              backend::Sessions::Numbered::Now)
                        << "step " << step;
                    if (chance() % 4 == 0)
                        kept.Clear(); // As another program's commit would.
                    ASSERT_EQ(backend::Sessions::TakeRequestNumber(db, *found, used.lastNumber, &kept),
                              backend::Sessions::Numbered::Before)
                        << "step " << step;
                }
            }
            std::vector<std::string> expected;
            for (const Modelled& session : live)
                expected.push_back(Digest::Sha512(session.token));
            std::vector<std::string> stored;
            for (const SqlRow& row : db.Rows("SELECT digest FROM sessions"))
                stored.push_back(row.Text(0));
            // Rows read without ORDER BY come in no promised order, so both lists are sorted.
            // Comparing them whole catches a session that ended too early as well as one that was
            // left behind.
            std::ranges::sort(expected);
            std::ranges::sort(stored);
            ASSERT_EQ(stored, expected) << "step " << step << (keeps ? ", kept" : "");
        }
    }
}

TEST(NewPlayers, AreCountedByTheMachineThatTheAddressStandsFor)
{
    constexpr int64_t NOW = 1'728'000'000;
    // A machine is told by the whole address for IPv4 and by the first 64 bits, which are four
    // groups, for IPv6: 2001:db8:1:2::1 and 2001:db8:1:2:ffff::9 share them, 2001:db8:1:3::1 does
    // not.
    const struct {
        const char* why;
        const char* first;  ///< Makes the hour's ten.
        const char* second; ///< Then makes one more.
        bool refused;
    } cases[] = {
        {"loopback is one machine", "127.0.0.1", "127.0.0.2", true},
        {"and so is ::1", "127.0.0.1", "::1", true},
        {"an IPv6 network of 64 bits is one", "2001:db8:1:2::1", "2001:db8:1:2:ffff::9", true},
        {"IPv4 within IPv6 is the IPv4 address", "10.0.0.7", "::ffff:10.0.0.7", true},
        {"the next IPv6 network is another", "2001:db8:1:2::1", "2001:db8:1:3::1", false},
        {"another IPv4 address is another", "10.0.0.7", "10.0.0.8", false},
    };
    for (const auto& [why, first, second, refused] : cases) {
        const ::TemporaryFolder folder;
        backend::Database db(folder / "server.sqlite");
        backend::Routes::OfAllAreas().CreateTables(db);
        // All are opened at the same NOW, so the ten and the one after them fall within one hour.
        // The last argument is the bound.
        for (int made = 0; made < 10; ++made)
            backend::Sessions::Open(db, "", NOW, first, 10);
        if (refused)
            EXPECT_THROW(backend::Sessions::Open(db, "", NOW, second, 10), backend::Refusal) << why;
        else
            EXPECT_NO_THROW(backend::Sessions::Open(db, "", NOW, second, 10)) << why;
    }
}

TEST(NewPlayers, TheOperatorsBoundIsReadAsTheServerStarts)
{
    Config::Set("server.new_players_per_hour", "20");
    TestBackend raised;
    // Set once the server is up. A bound that was read anew for each request would refuse the
    // second player of the loop.
    Config::Set("server.new_players_per_hour", "1");
    for (int made = 0; made < 20; ++made)
        ASSERT_EQ(raised.Post("/options/load", {{"device", ""}})["status"], 1) << "player " << made;
    EXPECT_EQ(raised.Post("/options/load", {{"device", ""}})["error"], 1016);
}

TEST_F(GameServerTest, OtherMethodsAreRefusedWithoutWaitingForTheirBody)
{
    httplib::Client client(backend.Server().Url());
    httplib::Request endless;
    endless.method = "PUT";
    endless.path = "/test/note";
    // The promised body never comes, so a server that read it before it answered would leave this
    // client without its 405.
    endless.set_header("Content-Length", "1000000000000");
    const httplib::Result answer = client.send(endless);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 405);
}

TEST_F(GameServerTest, AnotherProgramsLockOnTheFileHoldsUpOnlyTheRequestsThatWrite)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(backend.DatabaseFile().c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock at once and holds it until the COMMIT, without a change to any
    // row.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Blocks on a client of its own, as it runs in other threads, while a WebRequest is finished
    // by running frames. Gives the answer's status, or -1 if there was no answer.
    const auto note = [&](int number) -> int64_t {
        const std::string body = fmt::format("note=held&token={}&requestNum={}", player.token, number);
        httplib::Client client(backend.Server().Url());
        const httplib::Result answer =
            client.Post("/test/note", {{"X-SIGNATURE", Digest::Sha512(DEFAULT_SIGNING_KEY + body)}}, body,
                        "application/x-www-form-urlencoded");
        return answer ? Json::Parse(answer->body).value_or(Value())["status"].LongOr(-1) : -1;
    };
    // The first waits for the file, the second behind it for the service's lock, and a third needs neither.
    std::future<int64_t> first = std::async(std::launch::async, note, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::future<int64_t> second = std::async(std::launch::async, note, 101);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    httplib::Client client(backend.Server().Url());
    const httplib::Result refused = client.Put("/test/note", "", "text/plain");
    // Asks without waiting, once the refusal is in: both notes must still be held up then, or the
    // test would show nothing about the lock.
    const bool bothWaited = first.wait_for(std::chrono::seconds(0)) == std::future_status::timeout &&
                            second.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    // Has to come before the first ASSERT. A future from std::async waits for its call when it is
    // destroyed, so a test that returned early with the lock still held would be stuck on the two
    // notes.
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 405);
    EXPECT_TRUE(bothWaited) << "the refusal was answered only once the file was free";
    EXPECT_EQ(first.get(), 1);
    EXPECT_EQ(second.get(), 1);
    EXPECT_EQ(Notes(), (ValueList{"held", "held"}));
}

TEST_F(GameServerTest, PagesAreUnsignedButCanAskForTheToken)
{
    EXPECT_EQ(Fetch(WebRequest::Head(backend.Url(""))).status, 200);
    EXPECT_EQ(Fetch(WebRequest::Get(backend.Url("/options/photon"))).body, R"({"region":"eu"})");
    // The page names the player whom the token stands for, here the first of a new database, with
    // the id 1.
    EXPECT_EQ(Fetch(WebRequest::Get(backend.Url("/test/page/a?token=" + player.token))).body, "/test/page/a of 1");
    // A page with a bad token answers with an HTTP status, where a signed path would send error
    // 4001 in its body.
    EXPECT_EQ(Fetch(WebRequest::Get(backend.Url("/test/page/a?token=guess"))).status, 403);
    EXPECT_EQ(Fetch(WebRequest::Post(backend.Url("/test/page/"), WebForm().Add("word", "hi"))).body, "hi");
    // The path exists for POST only, so a GET finds nothing.
    EXPECT_EQ(Fetch(WebRequest::Get(backend.Url("/test/note"))).status, 404);
}

TEST_F(GameServerTest, FaultsSpoilOnlyTheRequestsThatTheyName)
{
    // A status of 0 means that no answer arrived. The last three cases spoil the answer after the
    // handler ran, so the note is kept; the three before them replace the handler, so nothing is
    // written; the first two name other requests.
    const struct {
        const char* fault;
        int status;
        const char* body;
        bool isSigned;
        bool carriedOut;
    } cases[] = {
        {"HEAD * status 500", 200, R"({"status":1})", true, true},
        {"/test/notes/* status 500", 200, R"({"status":1})", true, true},
        {"POST * once status 503 Back soon", 503, "Back soon", true, false},
        {"/test/note refuse 4003", 200, R"({"status":0,"error":4003})", true, false},
        {"/test/note answer [1, 2]", 200, "[1, 2]", true, false},
        {"/test/note missigned", 200, R"({"status":1})", false, true},
        {"/test/note unsigned", 200, R"({"status":1})", false, true},
        {"/test/note cut", 0, "", false, true},
    };
    for (const auto& [fault, status, body, isSigned, carriedOut] : cases) {
        // Counted before the fault is set, since "POST * once" would otherwise be spent on this
        // request and not on the note.
        const int before = Notes().Count();
        backend.Server().InjectedFaults().AddAll(fault);
        const auto request = SignedPost(backend.Url("/test/note"), Note("a"));
        EXPECT_EQ(Fetch(request).status, status) << fault;
        EXPECT_EQ(request->Answer().body, body) << fault;
        EXPECT_EQ(IsSigned(*request), isSigned) << fault;
        EXPECT_EQ(Notes().Count(), before + carriedOut) << fault;
        backend.Server().InjectedFaults().Clear();
    }
    for (const char* mistake : {"", "POST", "/a", "a cut", "/a status", "/a late -1", "/a times 0 cut", "/a cut off"})
        EXPECT_THROW(Fault::Parse(mistake), std::invalid_argument) << mistake;
}

TEST_F(GameServerTest, WithAFixedStepDelaysAndTimeoutsCountOnTheGamesClock)
{
    // The fault makes two requests 20 seconds late. The first waits up to 25 and gets its answer
    // at 20; the second gives up at 15; the third finds the fault used up and is answered at once.
    backend.Server().InjectedFaults().AddAll("HEAD / times 2 late 20");
    const struct {
        int timeout;
        double seconds;
        bool answered;
    } attempts[] = {{25, 20, true}, {15, 15, false}, {15, 0, true}};
    for (const auto& [timeout, seconds, answered] : attempts) {
        const double start = Time::Real();
        const auto request = WebRequest::Head(backend.Url("/"));
        request->SetTimeout(timeout);
        EXPECT_EQ(Fetch(request).Succeeded(), answered);
        // Waits end on whole frames, so the time may be off by about one of them.
        EXPECT_NEAR(Time::Real() - start, seconds, 1.5 * Time::FIXED_FRAME);
    }
}

TEST(GameServer, NeitherLogNorDatabaseHoldsASecret)
{
    const CapturedLog captured;
    Config::Set("server.log", "true");
    TestBackend backend;
    const auto player = backend.NewPlayer();
    // The handler breaks on this note, so the way in which a failure is logged is searched for
    // secrets as well.
    backend.Post(player, "/test/note", WebForm().Add("note", "throw").Add("password", "hunter2"));
    Fetch(WebRequest::Get(backend.Url("/test/page/?token=" + player.token)));
    Fetch(WebRequest::Get(backend.Url("/video-ads/creative/c0ffee")));
    // The line break in the note would begin a line of its own in the log that looks like the
    // server's. It has to come out as \x0d\x0a within the request's line.
    backend.Post(player, "/test/note", WebForm().Add("note", "hi\r\n[Server] Payment 1 credited\x1b[2J\\"));
    const std::string adsToken =
        backend.Post(player, "/ads/token/playerWon")["adsParameters"]["token"]["accessToken"].AsText();
    const Value okTokens =
        Json::Parse(Fetch(WebRequest::Post(backend.Url("/ok/login/token"), WebForm().Add("uid", "570000000101"))).body)
            .value_or(Value());
    // Looking for an empty text finds it at once in whatever is searched, so the search below
    // tells something only if the tokens were really given.
    ASSERT_FALSE(adsToken.empty());
    ASSERT_TRUE(okTokens["refresh_token"].IsText()) << okTokens.ToString();
    // Closing the database copies its write-ahead log back into the file, and the file is all that
    // is read below.
    backend.Server().Stop();
    const std::string log = captured.Text();

    EXPECT_THAT(log, HasSubstr("[Server] POST /test/note note=throw password=*** device=*** token=***"));
    EXPECT_THAT(log, HasSubstr("[Server] GET /video-ads/creative/***"));
    EXPECT_THAT(log, HasSubstr(R"(note=hi\x0d\x0a[Server] Payment 1 credited\x1b[2J\\ )"));
    EXPECT_THAT(log, Not(HasSubstr("\n[Server] Payment")));
    EXPECT_THAT(log, Not(HasSubstr("c0ffee")));
    const std::string kept = log + Files::Read(backend.DatabaseFile());
    for (const std::string& secret :
         {player.token, player.device, std::string("hunter2"), std::string(DEFAULT_SIGNING_KEY), adsToken,
          okTokens["access_token"].AsText(), okTokens["refresh_token"].AsText()})
        EXPECT_EQ(kept.find(secret), kept.npos) << secret;
}

TEST_F(GameServerTest, ADamagedDatabaseStopsTheStartAndStaysWhereItIs)
{
    backend.Server().Stop();
    // SQLite files begin with a fixed header, which this text lacks, so it is no database from its
    // first byte on.
    const std::string damaged(5000, 'x');
    Files::Write(backend.DatabaseFile(), damaged);
    EXPECT_THAT([&] { backend.Server().Start(); },
                testing::ThrowsMessage<DamagedDatabase>(testing::AllOf(HasSubstr(backend.DatabaseFile().string()),
                                                                       HasSubstr("server.fresh_database=true"))));
    EXPECT_EQ(Files::Read(backend.DatabaseFile()), damaged);
    // The file was not set aside under another name either; what to do with it is left to the
    // operator, whom the message tells of the setting.
    EXPECT_FALSE(Files::Exists(backend.DatabaseFile() += ".damaged"));
}

/// A database of some megabytes, whose middle is then overwritten as a failing disk or a stray program would.
class MiddleDamageTest : public GameServerTest {
protected:
    void FillWithNotes()
    {
        backend.Server().Stop();
        {
            Database db(backend.DatabaseFile());
            // 500 random bytes make 1000 hexadecimal digits, so the 8000 rows come to about 8 MB.
            db.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8000) "
                   "INSERT INTO test_notes SELECT ?, hex(randomblob(500)) FROM n",
                   player.id);
            // Moves all rows out of the log into the file itself. Pages still in the log would be
            // read from there, and the damage to the file would not be met.
            db.RunScript("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        backend.Server().Start();
    }

    /// 16 KB a third of the way in: past what the first requests read, and far from the header.
    void DamageTheMiddle() const
    {
        // Opening for reading as well as writing keeps the content; for writing alone, the file
        // would be emptied.
        std::fstream file(backend.DatabaseFile(), std::ios::in | std::ios::out | std::ios::binary);
        // Dividing and multiplying by 4096 rounds down to a multiple of it, so that the garbage
        // covers four whole blocks of that size: in a file of 8,400,000 bytes it starts at
        // 2,797,568, not at 2,800,000.
        file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(backend.DatabaseFile()) / 3 / 4096 * 4096));
        const std::string garbage(16 * 1024, 'x');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
};

TEST_F(MiddleDamageTest, ADatabaseDamagedInItsMiddleStopsTheStart)
{
    FillWithNotes();
    // Stopped before the damage is done, so that it is the start that has to find it.
    backend.Server().Stop();
    DamageTheMiddle();
    const std::string damaged = Files::Read(backend.DatabaseFile());
    EXPECT_THAT([&] { backend.Server().Start(); },
                testing::ThrowsMessage<DamagedDatabase>(testing::AllOf(HasSubstr(backend.DatabaseFile().string()),
                                                                       HasSubstr("server.fresh_database=true"))));
    EXPECT_EQ(Files::Read(backend.DatabaseFile()), damaged);
}

/// Whether a caller on loopback is refused at once; a socket that listens with nobody to take its callers lets him in.
bool RefusesCallers(const std::string& url)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // errno is looked at right after connect, before close can change it.
    const bool refused =
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno == ECONNREFUSED;
    close(socket);
    return refused;
}

TEST_F(MiddleDamageTest, AChangeOfTheOptionsThatFindsTheDatabaseDamagedLeavesTheServerRefusing)
{
    FillWithNotes();
    DamageTheMiddle();
    // The server is still running when its file is damaged, so it is the patch that opens the
    // database again and meets the damage.
    EXPECT_THROW(backend.Server().PatchDocument(Json::Parse(R"({"options": {"GameData": {"maxPlayers": 7}}})").value()),
                 DamagedDatabase);
    // After the failed patch no listener may be left open, as callers would be let in and then
    // wait for an answer that nobody gives.
    EXPECT_TRUE(RefusesCallers(backend.Url("")));
}

TEST_F(MiddleDamageTest, DamageFoundWhileServingIsToldOnceAndNothingMoreIsWritten)
{
    FillWithNotes();
    const CapturedLog log;
    DamageTheMiddle();
    // The file together with its write-ahead log, since a commit may show in the log alone; a log
    // that does not exist counts as empty.
    const auto kept = [&] {
        return Files::Read(backend.DatabaseFile()) + Files::TryRead(backend.DatabaseFile() += "-wal").value_or("");
    };
    const std::string afterDamage = kept();
    // Listing the notes reads the overwritten part and so finds the damage. The two requests after
    // it do not list them, yet they have to fail as well, so the order of the three matters.
    EXPECT_EQ(backend.Post(player, "/test/notes")["error"], 1002) << "not even the request's number is kept";
    EXPECT_EQ(backend.Post(player, "/test/note", Note("b"))["error"], 1002);
    EXPECT_EQ(backend.Post("/options/load", WebForm().Add("device", ""))["error"], 1002);
    EXPECT_EQ(log.Count("is damaged, and is left as it is"), 1);
    EXPECT_TRUE(log.Has("--set server.fresh_database=true"));
    // EXPECT_EQ would print both texts when they differ, and they are megabytes long.
    EXPECT_TRUE(kept() == afterDamage) << "the file or its log was written";
}

TEST(OptionsDocument, FilesMergeByNameButNeverOverrideEachOther)
{
    const ::TemporaryFolder folder;
    // The name up to the first dot says which option a file belongs to, so these two are merged
    // into one GameData, down to the members of modes.
    folder.Write("options/GameData.json", R"({"modes": {"Team": true}})");
    folder.Write("options/GameData.battle.json", R"({"modes": {"Deathmatch": true}})");
    folder.Write("options/Maps.json", "[801]");
    EXPECT_EQ(
        OptionsDocument::Assemble(folder.Path()),
        Json::Parse(R"({"options": {"GameData": {"modes": {"Team": true, "Deathmatch": true}}, "Maps": [801]}})"));

    // A folder's name works as a member too: this file gives GameData.modes.Team a second time,
    // which is an error that names the member, whatever the two values are.
    folder.Write("options/GameData/modes.json", R"({"Team": false})");
    EXPECT_THAT([&] { OptionsDocument::Assemble(folder.Path()); },
                testing::ThrowsMessage<FileError>(HasSubstr("'Team'")));
}

TEST(OptionsDocument, APatchChangesWhatTheGameGets)
{
    // In a patch, null takes a member out, while an object is merged into what is there: version
    // keeps its own member beside the new one.
    TestBackend backend(R"({"version": {"important": 1}, "location": null})");
    const Value answer = backend.Post("/options/load", WebForm().Add("device", ""));
    EXPECT_EQ(answer["version"], Json::Parse(R"({"version": "0", "important": 1})"));
    EXPECT_FALSE(answer.Has("location"));
}

} // namespace
