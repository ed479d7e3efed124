// The least that any signed request of the backend costs: a server that checks the signature as the backend does,
// reads one player's row of 14 KB by its key and writes one small row, or the row itself, in one commit, over SQLite
// with the backend's own settings. `lumbrook-backend-load` runs it beside the backend and prints each route's cost as a
// multiple of this one's.
//
//     build/release/lumbrook-backend-floor --data-dir DIR [--rows 20000] [--row-bytes 14336]
//
// POST /read with `player` reads that player's row and writes the time of his last request; POST /write with `player`
// and `data` also puts `data` in place of the row. It prints "Ready: --server URL" once it listens on loopback. The
// form comes as plain text, which the library leaves to it: the library refuses a form of a save's size.

#include "backend/game_server/Database.h"
#include "engine/base/Digest.h"
#include "engine/web/WebForm.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <string>

using namespace engine;

namespace {

constexpr const char* KEY = "lumbrook-local";
constexpr const char* JSON_TYPE = "application/json; charset=utf-8";

struct Settings {
    std::string dataFolder;
    int rows = 20000;
    int rowBytes = 14 * 1024;
};

/// A text the size of a profile, which SQLite stores as the backend's are, over overflow pages.
std::string RowText(int bytes, int player)
{
    std::string text = fmt::format(R"({{"player":{},"filler":")", player);
    while (std::ssize(text) < bytes - 2)
        text += static_cast<char>('a' + text.size() % 26);
    return text + "\"}";
}

void Fill(backend::Database& db, const Settings& settings)
{
    db.RunScript("CREATE TABLE IF NOT EXISTS rows (player INTEGER PRIMARY KEY, data TEXT NOT NULL);"
                 "CREATE TABLE IF NOT EXISTS seen (player INTEGER PRIMARY KEY, time INTEGER NOT NULL);");
    backend::Transaction transaction(db);
    if (db.Count("SELECT COUNT(*) FROM rows") == 0) {
        for (int player = 1; player <= settings.rows; ++player) {
            db.Run("INSERT INTO rows VALUES (?, ?)", player, RowText(settings.rowBytes, player));
            db.Run("INSERT INTO seen VALUES (?, 0)", player);
        }
    }
    transaction.Commit();
}

int64_t UnixNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// Checks and answers as the backend does: the answer's signature covers the request's.
void Serve(backend::Database& db, std::mutex& oneAtATime, const httplib::Request& request, httplib::Response& response,
           bool writes)
{
    const std::string signature = request.get_header_value("X-SIGNATURE");
    std::string body = R"({"status":0,"error":1000})";
    if (signature == Digest::Sha512(KEY + request.body)) {
        const WebForm form = WebForm::Decode(request.body);
        const std::string* player = form.Find("player");
        const std::string* data = form.Find("data");
        if (player && (!writes || data)) {
            const std::lock_guard lock(oneAtATime);
            backend::Transaction transaction(db);
            const auto row = db.Row("SELECT data FROM rows WHERE player = ?", *player);
            if (writes && row)
                db.Run("UPDATE rows SET data = ? WHERE player = ?", *data, *player);
            db.Run("UPDATE seen SET time = ? WHERE player = ?", UnixNow(), *player);
            transaction.Commit();
            body = fmt::format(R"({{"status":1,"bytes":{}}})", row ? row->Text(0).size() : 0);
        }
    }
    response.set_header("X-SIGNATURE", Digest::Sha512(KEY + signature + body));
    response.set_content(body, JSON_TYPE);
}

} // namespace

int main(int argc, char** argv)
{
    Settings settings;
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string name = argv[index];
        if (name == "--data-dir")
            settings.dataFolder = argv[index + 1];
        else if (name == "--rows")
            settings.rows = std::stoi(argv[index + 1]);
        else if (name == "--row-bytes")
            settings.rowBytes = std::stoi(argv[index + 1]);
    }
    if (settings.dataFolder.empty() || argc % 2 == 0) {
        fmt::print(stderr, "usage: {} --data-dir DIR [--rows 20000] [--row-bytes 14336]\n", argv[0]);
        return 2;
    }
    backend::Database db(std::filesystem::path(settings.dataFolder) / "floor.sqlite");
    Fill(db, settings);
    std::mutex oneAtATime;

    httplib::Server server;
    server.set_keep_alive_max_count(1000);
    server.set_tcp_nodelay(true);
    server.Post("/read", [&](const httplib::Request& request, httplib::Response& response) {
        Serve(db, oneAtATime, request, response, false);
    });
    server.Post("/write", [&](const httplib::Request& request, httplib::Response& response) {
        Serve(db, oneAtATime, request, response, true);
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0)
        return 2;
    fmt::print("Ready: --server http://127.0.0.1:{} --relay none\n", port);
    std::fflush(stdout);
    server.listen_after_bind();
    return 0;
}
