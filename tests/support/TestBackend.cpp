/*
 * Runs a game server on a temporary database and talks to it through the engine's web client.
 * Posts are signed by SignedPost, carried through by Fetch, which runs frames meanwhile, and
 * parsed as JSON. The overload that takes a player adds his device, token and next request number
 * first. The constructor also points the game's own web client at this server, and the destructor
 * takes that back.
 */
#include "support/TestBackend.h"

#include "backend/game_server/Database.h"
#include "backend/game_server/Routes.h"
#include "engine/base/Digest.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "engine/web/WebClient.h"
#include "support/FirstTables.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// Adds a route for the tests' own use, which answers with the step counter of the database that
// serves the call. Work reads it.
const backend::Area WORK("tests' work", [](backend::Routes& routes) {
    routes.Post("/test/work", [](backend::Call& call) { call.answer.Set("steps", call.db.Steps()); });
});

} // namespace

const WebAnswer& Fetch(const WebRequest::Pointer& request)
{
    request->Send();
    while (!request->IsDone())
        FrameLoop::RunFrame();
    return request->Answer();
}

// The signature covers the key followed by the encoded body, so it is taken from the finished
// request. A body changed afterwards would no longer match.
WebRequest::Pointer SignedPost(const std::string& url, const WebForm& form)
{
    auto request = WebRequest::Post(url, form);
    request->SetHeader("X-SIGNATURE", Digest::Sha512(backend::DEFAULT_SIGNING_KEY + request->Question().body));
    return request;
}

// Settings already runs while server is being initialised and writes into folder, so folder has to
// stay declared before server.
TestBackend::TestBackend(std::string_view optionsPatch) : server(Settings(optionsPatch))
{
    Time::SetFixedStep(true);
    WebClient::SetBuiltInServer(server.Url());
}

int64_t TestBackend::UnixNow()
{
    return Time::UtcSeconds();
}

TestBackend::~TestBackend()
{
    WebClient::SetBuiltInServer("");
}

backend::GameServerSettings TestBackend::Settings(std::string_view optionsPatch) const
{
    auto settings = backend::GameServerSettings::FromConfig(folder.Write("patch.json", optionsPatch));
    settings.databaseFile = DatabaseFile();
    settings.builtIn = true;
    return settings;
}

TestBackend::Player TestBackend::NewPlayer()
{
    const Value answer = Post("/options/load", WebForm().Add("device", ""));
    return {answer["playerId"].AsLong(), answer["device"].AsText(), answer["token"].AsText()};
}

TestBackend::Player TestBackend::RestartOverFirstTables(int version,
                                                        const std::function<void(backend::Database&)>& older)
{
    const Player kept{1, "a device of the first tables", "a session of the first tables"};
    // The server has to let go of its database before the files are deleted. The empty suffix
    // below stands for the database itself, the others for SQLite's write-ahead log and its shared
    // memory, which must not be left beside a new database.
    server.Stop();
    for (const char* journal : {"", "-wal", "-shm"})
        std::filesystem::remove(DatabaseFile().string() + journal);
    {
        // The inner block closes this connection before the server starts on the same file. The
        // tables hold digests of the device and the token, while the returned player has the plain
        // texts, which his requests send.
        backend::Database db(DatabaseFile());
        db.RunScript(FIRST_TABLES);
        db.Run("INSERT INTO players VALUES (?, ?)", kept.id, UnixNow());
        const int64_t device =
            db.Insert("INSERT INTO devices (digest, player) VALUES (?, ?)", Digest::Sha512(kept.device), kept.id);
        db.Run("INSERT INTO sessions VALUES (?, ?, ?)", Digest::Sha512(kept.token), device, UnixNow());
        db.Run("INSERT INTO test_notes VALUES (?, 'kept')", kept.id);
        db.SetSchemaVersion(version);
        if (older)
            older(db);
    }
    server.Start();
    return kept;
}

Value TestBackend::AdvertWatched(const Player& player, const std::string& screen, const std::string& view)
{
    // Without a view each call counts as a new one. Passing the same view twice repeats a
    // callback.
    const std::string id = view.empty() ? Digest::NewUuid() : view;
    const std::string account = std::to_string(player.id);
    // The signed text has four lines: the key, then for example 7, shop and v1. Their order must
    // match what the server hashes.
    const std::string signature = Digest::Sha512(fmt::format("lumbrook-ads-local\n{}\n{}\n{}", account, screen, id));
    return Post("/ads/network/rewarded",
                {{"player", account}, {"screen", screen}, {"view", id}, {"signature", signature}});
}

Value TestBackend::Post(std::string_view path, const WebForm& form)
{
    // The temporary request lives until the end of this expression, so the answer that Fetch
    // returns by reference can still be read. A body that is not JSON becomes a null Value.
    return Json::Parse(Fetch(SignedPost(Url(path), form)).body).value_or(Value());
}

Value TestBackend::Post(const Player& player, std::string_view path, WebForm form)
{
    // Numbers are counted per token and start at 1, as a new map entry is 0 before the increment.
    return Post(
        path,
        form.Add("device", player.device).Add("token", player.token).Add("requestNum", ++requestNumbers[player.token]));
}

// Goes through the numbered Post, so asking also uses up one of the player's request numbers.
int64_t TestBackend::Work(const Player& player)
{
    return Post(player, "/test/work")["steps"].AsLong();
}
