// What a lumbrook-backend serves when many games share it: a store of many players with full profiles, a busy room,
// full clans and their battles, and closed-loop callers who send the game's requests as fast as they are answered.
// For each route and number of callers it prints requests a second, the server's CPU a request (from /proc), the
// kernel's share of it, and the time to an answer, then a mixed load, and saves while others log in. Each figure is
// measured in turn with the same callers on `lumbrook-backend-floor`, the least that a signed request can cost over the
// same SQLite, and the route's CPU is printed as a multiple of that floor's.
//
//     build/release/lumbrook-backend-load [--players 400,20000] [--lines 5000,200000] [--seconds 2] [--only ROUTE]
//                                         [--connections kept|closed]
//
// `--only` measures only the routes whose names contain its text, and leaves out the mixed loads. Each caller keeps
// his connection from one request to the next, as a game does; `--connections closed` opens one for each request.

#include "backend/game_server/Database.h"
#include "backend/game_server/OptionsDocument.h"
#include "backend/game_server/Sessions.h"
#include "backend/game_server/WeeklyScores.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "engine/value/Json.h"
#include "engine/web/WebForm.h"
#include "support/BackendProgram.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* KEY = "lumbrook-local";
constexpr const char* PASSWORD = "correct horse";
constexpr const char* ROOM = "country";
/// Every battle costs a unit of fuel, and the store's players get one back a second.
constexpr const char* OPTIONS_PATCH = R"({"options": {"HangarController": {"refuellingTime": 1}}})";
constexpr int MOST_CALLERS = 50;
/// A page of the room, which the chat's page route asks for whole.
constexpr int PAGE_LINES = 100;
constexpr int CLANS = 3;
constexpr int CLAN_MEMBERS = 10;
constexpr int BATTLES_PER_PLAYER = 5;
/// Fighters who wait in the hangar between their battles, as a game's players do: the kept profiles hold them all
/// with room to spare, and since each gets back a unit of fuel a second, they are more than the pairs that the
/// backend serves in a second (some 2,000 to 3,500 here), so that their tanks last whatever a cell's length. A small
/// store has half its players there, who rest for their fuel where they fight faster than it comes back.
constexpr size_t HANGAR_FIGHTERS = 5000;
/// The smaller of the two tanks, and so the least that a fighter holds when it is full.
constexpr double SMALL_TANK = 10;
/// More players than the server keeps the profiles of (some 7,600 of these), so that one met after all the
/// others is met cold.
constexpr size_t MORE_THAN_KEPT = 10000;
constexpr int FIRST_STAMP = 1000;

struct Settings {
    std::vector<int> players = {400, 20000};
    std::vector<int> lines = {5000, 200000};
    double seconds = 2;
    std::string only; ///< Measures only the routes whose names hold it, when given.
    bool keepsConnections = true;
};

/// One session of a stored player, which one caller alone uses.
struct Session {
    int64_t player = 0;
    std::string device;
    std::string token;
    int64_t number = 0;          ///< Of the last request.
    int64_t stamp = FIRST_STAMP; ///< Of the last save.
};

/// What a caller has of its own: its share of the players, a clan member's session, one for logins and one device
/// for loads.
struct Caller {
    std::vector<Session> players;
    Session clanMember;
    Session login;
    Session loader;
    size_t next = 0;
    int64_t lastLine = 0;
    int64_t nextFloorRow = 0;

    Session& NextPlayer() { return players[next++ % players.size()]; }
};

/// What a fighter's tank holds at the least, by the last answer that told it, or the bench's own count since: the
/// server refuels it a unit for each second that its clock has passed since his last request, which is at least the
/// whole seconds that the bench has seen pass between that request's answer and the next one's sending.
struct Tank {
    double fuel = SMALL_TANK;
    Clock::time_point asOf = Clock::now();

    double Now(Clock::time_point now) const
    {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(now - asOf).count();
        return std::min(fuel + static_cast<double>(seconds), std::max(fuel, SMALL_TANK));
    }
};

struct Store {
    std::vector<Caller> callers;
    /// Every player once more, for battles: each costs fuel, which a player gets back at a unit a second. The first
    /// `inHangar` stay in the hangar between their battles; the others are met one after another, each long
    /// after his last request.
    std::vector<Session> fighters;
    std::vector<std::mutex> fighting;
    std::vector<Tank> tanks; ///< Of the fighters, each under its lock.
    /// The starts that waited for their fighter's tank since the last cell was printed.
    std::atomic<int64_t> rests = 0;
    size_t inHangar = 0;
    std::atomic<size_t> nextInHangar = 0;
    std::atomic<size_t> nextAway = 0;
    std::string saveData;
    int64_t lastLine = 0;
    std::string url;
    std::string floorUrl;
    int floorRows = 0;
    bool keepsConnections = true;
};

/// The CPU time that a process has used, in milliseconds.
struct CpuTime {
    double user = 0;
    double system = 0; ///< In the kernel, for the process's calls and its page faults.

    double Total() const { return user + system; }
    CpuTime operator-(const CpuTime& before) const { return {user - before.user, system - before.system}; }
};

CpuTime CpuOf(int process)
{
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in brackets may hold blanks; the fields after it do not.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            user = std::stol(field);
        if (number == 15)
            system = std::stol(field);
    }
    const double tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return {tick * static_cast<double>(user), tick * static_cast<double>(system)};
}

/// The answer's JSON, or null when the server refused or failed.
Value Post(httplib::Client& client, const std::string& path, WebForm form, Session* session = nullptr)
{
    if (session) {
        form.Add("device", session->device);
        form.Add("token", session->token);
        form.Add("requestNum", ++session->number);
    }
    const std::string body = form.Encode();
    const httplib::Headers headers = {{"X-SIGNATURE", Digest::Sha512(KEY + body)}};
    const httplib::Result answer = client.Post(path.c_str(), headers, body, "application/x-www-form-urlencoded");
    if (!answer || answer->status != 200)
        return Value();
    Value parsed = Json::Parse(answer->body).value_or(Value());
    return parsed["status"].IntOr(0) == 1 ? parsed : Value();
}

// The store: one player made by the server itself, and copies of him written straight into its database.

struct Template {
    Value profile;
    std::string notes;
    int64_t battle = 0;
    int64_t now = 0;
    size_t profileBytes = 0; ///< Of the stored text, which the floor's rows match.
    std::string reckoned;    ///< What the server has worked out from the profile, as it stores it beside the row.
};

/// Rented as the server writes it, to end well after the run: a rent that has ended is taken away by the player's next
/// request, which so writes his whole profile.
Value Rents(std::initializer_list<int> ids, int64_t now)
{
    constexpr int64_t MONTH = 30 * 24 * 3600;
    Value rents = Value::NewList();
    for (const int id : ids)
        rents.Add(ValueDictionary{{"id", id}, {"lifetime", 720}, {"deathTime", now + MONTH}});
    return rents;
}

/// Gives the new player everything that a player of some months has: units with their modules, achievements, a
/// stock of consumables and the client's statistics, about 14 KB in all.
void Enrich(Value& profile, int64_t now)
{
    Value& units = profile.At("Tanks");
    for (int unit = 1; unit <= 10; ++unit)
        units.Set(std::to_string(unit),
                  ValueDictionary{
                      {"tankId", unit},
                      {"awaitedModule", "None"},
                      {"moduleReadyTime", 0},
                      {"camouflageId", unit % 4},
                      {"decalId", unit % 3},
                      {"battlesCount", unit * 17},
                      {"ownedCamouflages", Rents({1, 2, 3}, now)},
                      {"ownedDecals", Rents({1, 2}, now)},
                      {"moduleLevels",
                       ValueDictionary{{"Reloader", 3}, {"Armor", 4}, {"Cannon", 2}, {"Engine", 5}, {"Tracks", 1}}}});
    Value achievements = Value::NewDictionary();
    for (int achievement = 0; achievement < 40; ++achievement)
        achievements.Set(fmt::format("Achievement{}", achievement),
                         ValueDictionary{{"progress", achievement * 3}, {"stage", achievement % 4}});
    profile.Set("Achievements", achievements);
    Value consumables = Value::NewDictionary();
    for (int consumable = 1; consumable <= 8; ++consumable)
        consumables.Set(std::to_string(consumable), ValueDictionary{{"id", consumable}, {"count", consumable * 2}});
    profile.Set("Consumables", consumables);
    std::string statistics = "{";
    for (int map = 800; map < 830; ++map)
        statistics += fmt::format(R"("{}":{{"battles":41,"wins":23,"kills":97,"deaths":60}},)", map);
    statistics.back() = '}';
    profile.Set("OverallBattleStatisticsJson", statistics);
    // A full tank: a player who has not fought since it filled writes nothing of his profile with a poll.
    profile.Set("MaxFuel", 12);
    profile.Set("Fuel", 12.0);
    profile.Set("EULA", true);
    profile.Set("NickEntered", true);
    profile.Set("LaunchesCount", 57);
    profile.Set("TutorialIndex", 12);
}

/// Has the server itself write the enriched profile, with what it stores beside a row that it has read: what it works
/// out from members (when the units first fall due, whether there are daily tasks). A row written behind its back
/// lacks that, and so costs each request that meets it cold a parse of those members until one writes it. Every row of
/// the store has the same members there, so it holds for them all.
void WriteAsTheServerDoes(const std::filesystem::path& folder, Session& session, Template& made)
{
    const std::string data = Json::Write(made.profile);
    int64_t saved = 0;
    {
        backend::Database db(folder / "server.sqlite");
        db.Run("UPDATE profiles SET data = ?, reckoned = '{}' WHERE player = ?", data, session.player);
        saved = db.Row("SELECT saved FROM profiles WHERE player = ?", session.player)->Int(0);
    }
    {
        BackendProgram server(folder, {"--options", (folder / "patch.json").string()});
        httplib::Client client(server.ServerUrl());
        // A save from an up-to-date copy that carries nothing writes the row for its stamp alone.
        const WebForm save = WebForm().Add("data", "{}").Add("timestamp", FIRST_STAMP).Add("lastTimestamp", saved);
        if (Post(client, "/player/save", save, &session).IsNull())
            throw std::runtime_error("The backend refused a save: " + server.Output());
        server.Kill(SIGTERM);
        server.Wait();
    }
    const auto row = backend::Database(folder / "server.sqlite")
                         .Row("SELECT data, reckoned FROM profiles WHERE player = ?", session.player);
    if (!row || row->Text(0) != data || row->Text(1) == "{}")
        throw std::runtime_error("The backend wrote the profile otherwise than the store's rows are written");
    made.reckoned = row->Text(1);
}

Template MakeTemplate(const std::filesystem::path& folder)
{
    BackendProgram server(folder, {"--options", (folder / "patch.json").string()});
    httplib::Client client(server.ServerUrl());
    const Value opened = Post(client, "/options/load", WebForm().Add("device", ""));
    if (opened.IsNull())
        throw std::runtime_error("The backend opened no session: " + server.Output());
    Session session{.player = opened["playerId"].LongOr(0),
                    .device = opened["device"].TextOr(""),
                    .token = opened["token"].TextOr("")};
    Post(client, "/player/save", WebForm().Add("lastTimestamp", 0), &session);
    const Value start =
        ValueDictionary{{"mapId", 801}, {"fuel", 1}, {"mode", 1}, {"tank", ValueDictionary{{"tankId", 1}}}};
    const Value battle = Post(client, "/battle/start", WebForm().Add("json", Json::Write(start)), &session);
    const int64_t battleId = battle["battleId"].LongOr(0);
    WebForm events;
    events.Add("battleId", battleId);
    for (int kill = 0; kill < 6; ++kill)
        events.Add("events[]",
                   Json::Write(ValueDictionary{{"path", "/battle/kill"}, {"eventId", kill}, {"experience", 10}}));
    events.Add("events[]", Json::Write(ValueDictionary{{"path", "/battle/end"}, {"eventId", 6}}));
    Post(client, "/battle/events", events, &session);
    server.Kill(SIGTERM);
    server.Wait();

    backend::Database db(folder / "server.sqlite");
    const auto row = db.Row("SELECT data, notes FROM profiles WHERE player = ?", session.player);
    if (!row)
        throw std::runtime_error("The backend stored no profile");
    // A player of some months has read and closed every notice that the server ships: one that he has not is
    // delivered by his next request, which so writes his whole profile.
    Value notes = row->Json(1);
    Value closed = Value::NewList();
    const Value document = backend::OptionsDocument::Load(folder / "patch.json");
    for (const Value& notice : document["server"]["notifications"].Items())
        closed.Add(notice["id"]);
    notes.Set("closedNotifications", closed);
    Template made{
        .profile = row->Json(0), .notes = Json::Write(notes), .battle = battleId, .now = opened["time"].LongOr(0)};
    Enrich(made.profile, made.now);
    WriteAsTheServerDoes(folder, session, made);
    made.profileBytes = Json::Write(made.profile).size();
    return made;
}

std::string ClanInfo(int clan, int64_t score)
{
    static const char* const names[] = {"Iron Ravens", "Marsh Wolves", "Old Mill Guard"};
    return Json::Write(ValueDictionary{{"id", clan},
                                       {"name", names[clan - 1]},
                                       {"slogan", ""},
                                       {"image", ""},
                                       {"place", clan},
                                       {"score", score},
                                       {"membersCount", CLAN_MEMBERS}});
}

/// A device and its session for the player, which only the bench knows the secrets of.
Session AddSession(backend::Database& db, int64_t player, const std::string& name, int64_t now)
{
    Session session{.player = player, .device = "device-" + name, .token = "token-" + name};
    const int64_t device =
        db.Insert("INSERT INTO devices (digest, player) VALUES (?, ?)", Digest::Sha512(session.device), player);
    db.Run("INSERT INTO sessions (id, digest, device, started) VALUES (?, ?, ?, ?)",
           backend::Sessions::FirstSessionId(device), Digest::Sha512(session.token), device, now);
    return session;
}

int64_t ExperienceOf(int64_t player)
{
    return 2000 + (player * 7919) % 400000;
}

/// Players with full profiles, of whom the first fill the seeded clans and a third have earned points this week; a room
/// of `lines` lines and a clan room that its members fill; and a few battles of each player.
void Fill(Store& store, const std::filesystem::path& folder, const Template& pattern, int players, int lines)
{
    backend::Database db(folder / "server.sqlite");
    backend::Transaction transaction(db);
    const int64_t now = pattern.now;
    store.callers.resize(MOST_CALLERS);

    const std::string salt = "bench-salt";
    const std::string hash = Digest::Stretch(PASSWORD, salt, 210'000);
    Value profile = pattern.profile.Clone();
    std::vector<Session> sessions;
    std::vector<int64_t> clanOne;
    for (int index = 0; index < players; ++index) {
        const int64_t id = db.Insert("INSERT INTO players (created) VALUES (?)", now - 86400);
        const std::string nick = fmt::format("Rifle{}", id);
        const int64_t experience = ExperienceOf(id);
        const int clan = index < CLANS * CLAN_MEMBERS ? index / CLAN_MEMBERS + 1 : 0;
        profile.Set("NickName", nick);
        profile.Set("Experience", experience);
        profile.Set("ClanInfo", clan ? *Json::Parse(ClanInfo(clan, 0)) : Value());
        db.Run(
            "INSERT INTO profiles (player, data, notes, saved, fuelled, behind, reckoned) VALUES (?, ?, ?, ?, ?, 0, ?)",
            id, Json::Write(profile), pattern.notes, FIRST_STAMP, now, pattern.reckoned);
        if (clan) {
            db.Run("INSERT INTO ranked_players VALUES (?, ?, ?, 0, ?, ?, ?)", id, nick, experience, clan,
                   ClanInfo(clan, 0), now);
            db.Run("INSERT INTO clan_members VALUES (?, ?)", id, clan);
            if (clan == 1)
                clanOne.push_back(id);
        } else {
            db.Run("INSERT INTO ranked_players VALUES (?, ?, ?, 0, NULL, '', ?)", id, nick, experience, now);
        }
        db.Run("INSERT INTO last_requests VALUES (?, ?)", id, now - index % 3600);
        if (index % 3 == 0)
            db.Run("INSERT INTO weekly_scores VALUES (?, ?, ?)", backend::WeekStart(now), id, (id * 104729) % 5000 + 1);
        db.Run("INSERT INTO accounts VALUES (?, ?)", id, fmt::format("rifle{}@example.com", id));
        db.Run("INSERT INTO passwords VALUES (?, ?, ?, 210000)", id, hash, salt);
        for (int battle = 0; battle < BATTLES_PER_PLAYER; ++battle)
            db.Run("INSERT INTO battles (player, started, report, stats, result) SELECT ?, started, report, stats, "
                   "result FROM battles WHERE id = ?",
                   id, pattern.battle);
        sessions.push_back(AddSession(db, id, std::to_string(id), now));
        store.fighters.push_back(AddSession(db, id, fmt::format("fighter-{}", id), now));
    }

    // The clan room is its members' talk, and the common room everyone's.
    for (int line = 0; line < 2000; ++line)
        db.Run("INSERT INTO chat_messages (room, clan, receiver, sender, text, created, moderator) "
               "VALUES ('clan', 1, 0, ?, 'Hold the bridge, I am coming round the left', ?, 0)",
               clanOne[line % clanOne.size()], now - 3600 + line);
    for (int line = 0; line < lines; ++line)
        store.lastLine = db.Insert("INSERT INTO chat_messages (room, clan, receiver, sender, text, created, moderator) "
                                   "VALUES (?, 0, 0, ?, ?, ?, 0)",
                                   ROOM, sessions[(line * 31) % sessions.size()].player,
                                   fmt::format("Anyone for a platoon on the mill map? {}", line), now - lines + line);

    // Each caller has players of its own for the routes that change them, and sessions of its own for the others.
    for (size_t index = 0; index < sessions.size(); ++index)
        store.callers[index % MOST_CALLERS].players.push_back(sessions[index]);
    for (int index = 0; index < MOST_CALLERS; ++index) {
        Caller& caller = store.callers[index];
        caller.clanMember = AddSession(db, clanOne[index % clanOne.size()], fmt::format("clan-{}", index), now);
        caller.login = AddSession(db, caller.players.front().player, fmt::format("login-{}", index), now);
        caller.loader = AddSession(db, caller.players.front().player, fmt::format("loader-{}", index), now);
        caller.lastLine = store.lastLine;
    }
    transaction.Commit();
    store.fighting = std::vector<std::mutex>(store.fighters.size());
    // Full when written, and refuelled since.
    store.tanks.resize(store.fighters.size());
    store.inHangar = std::min(HANGAR_FIGHTERS, store.fighters.size() / 2);

    Value saved = profile.Clone();
    store.saveData = Json::Write(saved);
}

// The routes, each as a caller sends it. One returns whether it was answered.

using Route = std::function<bool(httplib::Client&, Caller&, Store&)>;

void NoteLastLine(Caller& caller, const Value& answer)
{
    for (const Value& line : answer["messages"][ROOM]["messages"].Items())
        caller.lastLine = std::max(caller.lastLine, line["messageId"].LongOr(0));
}

bool PollSteady(httplib::Client& client, Caller& caller, Store&)
{
    const Value answer = Post(client, "/chat/getMessages", WebForm().Add(ROOM, caller.lastLine), &caller.NextPlayer());
    NoteLastLine(caller, answer);
    return !answer.IsNull();
}

bool PollPage(httplib::Client& client, Caller& caller, Store&)
{
    const Value answer = Post(client, "/chat/getMessages", WebForm().Add(ROOM, 0), &caller.NextPlayer());
    return answer["messages"][ROOM]["messages"].Count() == PAGE_LINES;
}

bool PollClanPage(httplib::Client& client, Caller& caller, Store&)
{
    const Value answer = Post(client, "/chat/getClanMessages", WebForm().Add("clan", 0), &caller.clanMember);
    return answer["messages"].Count() == PAGE_LINES;
}

bool PostLine(httplib::Client& client, Caller& caller, Store&)
{
    const Value answer = Post(client, "/chat/setMessage",
                              WebForm()
                                  .Add("room", ROOM)
                                  .Add("message", "Need one more for the mill, VIP welcome")
                                  .Add("lastMessageId", caller.lastLine),
                              &caller.NextPlayer());
    NoteLastLine(caller, answer);
    return !answer.IsNull();
}

bool Save(httplib::Client& client, Caller& caller, Store& store)
{
    Session& player = caller.NextPlayer();
    const int64_t last = player.stamp;
    player.stamp += 1;
    const Value answer =
        Post(client, "/player/save",
             WebForm().Add("data", store.saveData).Add("timestamp", player.stamp).Add("lastTimestamp", last), &player);
    if (answer.Has("profile"))
        player.stamp = answer["profile"]["timestamp"].LongOr(player.stamp);
    return !answer.IsNull();
}

bool LoadOptions(httplib::Client& client, Caller& caller, Store&)
{
    return !Post(client, "/options/load", WebForm().Add("device", caller.loader.device)).IsNull();
}

bool Board(httplib::Client& client, Caller& caller, Store&)
{
    const Value answer =
        Post(client, "/statistics/setScore", WebForm().Add("nickName", "Rifle").Add("score", 0), &caller.NextPlayer());
    return answer["stats"]["allTime"]["world"]["leaderBoard"].Count() > 0;
}

/// The fuel that a battle costs on the bench's map.
constexpr int BATTLE_FUEL = 1;

/// Takes what the answer tells of the tank, as of its arrival.
void NoteFuel(Tank& tank, const Value& answer)
{
    tank.asOf = Clock::now();
    for (const char* part : {"profile", "profileChanges"}) {
        if (const Value& fuel = answer[part]["Fuel"]; fuel.IsNumber())
            tank.fuel = fuel.DoubleOr(0);
    }
}

/// A battle's start and its report, by the fighter of `index`. As a game, he starts no battle that he has no fuel for:
/// he waits in the hangar until his tank holds enough.
bool Fight(httplib::Client& client, Store& store, size_t index)
{
    const std::lock_guard alone(store.fighting[index]);
    Session& player = store.fighters[index];
    Tank& tank = store.tanks[index];
    if (tank.Now(Clock::now()) < BATTLE_FUEL) {
        ++store.rests;
        const auto lacking = static_cast<int64_t>(std::ceil(BATTLE_FUEL - tank.fuel));
        std::this_thread::sleep_until(tank.asOf + std::chrono::seconds(lacking));
    }
    tank.fuel = tank.Now(Clock::now()) - BATTLE_FUEL;
    const Value start =
        ValueDictionary{{"mapId", 801}, {"fuel", BATTLE_FUEL}, {"mode", 1}, {"tank", ValueDictionary{{"tankId", 1}}}};
    const Value opened = Post(client, "/battle/start", WebForm().Add("json", Json::Write(start)), &player);
    NoteFuel(tank, opened);
    if (opened.IsNull())
        return false;
    WebForm events;
    events.Add("battleId", opened["battleId"].LongOr(0));
    events.Add("events[]", Json::Write(ValueDictionary{{"path", "/battle/kill"}, {"eventId", 0}, {"experience", 10}}));
    events.Add("events[]", Json::Write(ValueDictionary{{"path", "/battle/end"}, {"eventId", 1}}));
    const Value reported = Post(client, "/battle/events", events, &player);
    NoteFuel(tank, reported);
    return !reported.IsNull();
}

/// As a game sends its battles: its player comes from the hangar, where it has just saved his profile and polled the
/// chat, so the server holds his profile and session.
bool BattleFromHangar(httplib::Client& client, Caller&, Store& store)
{
    return Fight(client, store, store.nextInHangar++ % store.inHangar);
}

/// A player whom the server holds nothing of, since thousands have asked after him: his profile and session are read.
bool BattleOfAPlayerNotKept(httplib::Client& client, Caller&, Store& store)
{
    const size_t away = store.fighters.size() - store.inHangar;
    return Fight(client, store, store.inHangar + store.nextAway++ % away);
}

/// Each hangar fighter's poll of the chat, as his hangar sends it on the way back from a battle, so that his first
/// battle of the run is met as his later ones are. Once the hangar fighters fight, each one's own report keeps him:
/// only they ask between.
bool EnterHangar(Store& store)
{
    httplib::Client client(store.url);
    client.set_read_timeout(120);
    client.set_tcp_nodelay(true);
    for (size_t index = 0; index < store.inHangar; ++index) {
        if (Post(client, "/chat/getMessages", WebForm().Add(ROOM, store.lastLine), &store.fighters[index]).IsNull())
            throw std::runtime_error("The backend refused a hangar's poll");
    }
    fmt::print("| {} fighters in the hangar, each polled the chat once (not counted) |\n", store.inHangar);
    std::fflush(stdout);
    return true;
}

/// Whether the fighters who are not in the hangar are too many for the server to keep them all.
bool TooManyToKeep(Store& store)
{
    const size_t away = store.fighters.size() - store.inHangar;
    if (away > MORE_THAN_KEPT)
        return true;
    fmt::print("| not measured: the server keeps all {} fighters outside the hangar |\n", away);
    std::fflush(stdout);
    return false;
}

bool Login(httplib::Client& client, Caller& caller, Store&)
{
    return !Post(client, "/player/login",
                 WebForm()
                     .Add("email", fmt::format("rifle{}@example.com", caller.login.player))
                     .Add("password", PASSWORD),
                 &caller.login)
                .IsNull();
}

// The floor's requests: a read by key with a small write, and a write of a save's size.

bool FloorRequest(httplib::Client& client, Caller& caller, Store& store, const char* path, bool writes)
{
    WebForm form;
    form.Add("player", caller.nextFloorRow++ % store.floorRows + 1);
    if (writes)
        form.Add("data", store.saveData);
    const std::string body = form.Encode();
    const httplib::Headers headers = {{"X-SIGNATURE", Digest::Sha512(KEY + body)}};
    const httplib::Result answer = client.Post(path, headers, body, "text/plain");
    return answer && answer->status == 200 && answer->body.starts_with(R"({"status":1)");
}

bool FloorRead(httplib::Client& client, Caller& caller, Store& store)
{
    return FloorRequest(client, caller, store, "/read", false);
}

bool FloorWrite(httplib::Client& client, Caller& caller, Store& store)
{
    return FloorRequest(client, caller, store, "/write", true);
}

/// A pair of requests, as a battle's start and report are.
bool FloorPair(httplib::Client& client, Caller& caller, Store& store)
{
    return FloorRead(client, caller, store) && FloorRead(client, caller, store);
}

/// The mixed load's turns on the floor: a save's write where it saves.
bool FloorMixed(httplib::Client& client, Caller& caller, Store& store)
{
    static thread_local int turn = 0;
    return turn++ % 5 == 4 ? FloorWrite(client, caller, store) : FloorRead(client, caller, store);
}

/// Three polls to each post and save, as a hangar full of chatting players sends them.
bool Mixed(httplib::Client& client, Caller& caller, Store& store)
{
    static thread_local int turn = 0;
    switch (turn++ % 5) {
    case 3:
        return PostLine(client, caller, store);
    case 4:
        return Save(client, caller, store);
    default:
        return PollSteady(client, caller, store);
    }
}

// Measuring.

struct Figures {
    double perSecond = 0;
    double cpuMilliseconds = 0;
    double kernelShare = 0; ///< Of the CPU, in per cent.
    double p50 = 0;
    double p99 = 0;
    int64_t failed = 0;
};

struct Load {
    const Route* route;
    int callers;
    int firstCaller = 0;
};

/// Runs each load on its callers at once for `seconds`; the figures of each, with the server's CPU shared among all.
std::vector<Figures> Measure(Store& store, int server, const std::vector<Load>& loads, double seconds,
                             const std::string& url)
{
    struct Tally {
        std::vector<double> milliseconds;
        int64_t failed = 0;
    };
    int total = 0;
    for (const Load& load : loads)
        total += load.callers;
    std::vector<Tally> tallies(total);
    std::atomic<bool> going = true;
    std::vector<std::thread> threads;
    const CpuTime cpuBefore = CpuOf(server);
    const Clock::time_point begun = Clock::now();
    int thread = 0;
    for (const Load& load : loads) {
        for (int index = 0; index < load.callers; ++index, ++thread)
            threads.emplace_back(
                [&, route = load.route, caller = &store.callers[load.firstCaller + index], tally = &tallies[thread]] {
                    httplib::Client client(url);
                    client.set_read_timeout(120);
                    client.set_keep_alive(store.keepsConnections);
                    // As the game's client does: on a kept connection a body sent apart from its head would otherwise
                    // wait for the head's acknowledgement, which the server delays.
                    client.set_tcp_nodelay(true);
                    while (going) {
                        const Clock::time_point sent = Clock::now();
                        // Only what the server served whole is measured; a refusal or a failure is counted apart.
                        if ((*route)(client, *caller, store))
                            tally->milliseconds.push_back(
                                std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                        else
                            ++tally->failed;
                    }
                });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    going = false;
    for (std::thread& running : threads)
        running.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - begun).count();
    const CpuTime cpu = CpuOf(server) - cpuBefore;

    std::vector<Figures> figures;
    int64_t everyRequest = 0;
    thread = 0;
    for (const Load& load : loads) {
        std::vector<double> times;
        Figures& these = figures.emplace_back();
        for (int index = 0; index < load.callers; ++index, ++thread) {
            times.insert(times.end(), tallies[thread].milliseconds.begin(), tallies[thread].milliseconds.end());
            these.failed += tallies[thread].failed;
        }
        std::ranges::sort(times);
        everyRequest += std::ssize(times);
        these.perSecond = static_cast<double>(times.size()) / elapsed;
        if (!times.empty()) {
            these.p50 = times[times.size() / 2];
            these.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
        }
    }
    for (Figures& these : figures) {
        these.cpuMilliseconds = everyRequest > 0 ? cpu.Total() / static_cast<double>(everyRequest) : 0;
        these.kernelShare = cpu.Total() > 0 ? 100 * cpu.system / cpu.Total() : 0;
    }
    return figures;
}

/// Told apart, since a failure of the floor says nothing of the backend.
std::string FailedText(int64_t served, int64_t floored)
{
    std::string text = served ? fmt::format(" {} refused or failed (not counted)", served) : "";
    return floored ? text + fmt::format(" {} failed on the floor (not counted)", floored) : text;
}

void PrintRow(const std::string& what, int callers, const Figures& figures, const Figures& floor)
{
    const double ratio = floor.cpuMilliseconds > 0 ? figures.cpuMilliseconds / floor.cpuMilliseconds : 0;
    fmt::print("| {:<34} | {:>3} | {:>8.0f} | {:>7.2f} | {:>5.0f} | {:>8.1f} | {:>8.1f} | {:>8.3f} | {:>5.0f} | "
               "{:>5.2f} |{}\n",
               what, callers, figures.perSecond, figures.cpuMilliseconds, figures.kernelShare, figures.p50, figures.p99,
               floor.cpuMilliseconds, floor.kernelShare, ratio, FailedText(figures.failed, floor.failed));
    std::fflush(stdout);
}

/// The backend's figures for the loads, then the floor's for its loads with the same callers, one right after the
/// other so that both meet the machine as it is at that moment.
std::pair<std::vector<Figures>, std::vector<Figures>> MeasureBoth(Store& store, int server, int floor,
                                                                  const std::vector<Load>& loads,
                                                                  const std::vector<Load>& floorLoads, double seconds)
{
    std::vector<Figures> served = Measure(store, server, loads, seconds, store.url);
    return {std::move(served), Measure(store, floor, floorLoads, seconds, store.floorUrl)};
}

/// The floor's address, once it has filled its rows and listens.
std::string FloorUrl(ChildProgram& floor)
{
    const std::optional<std::string> ready = floor.WaitForLine("Ready: ");
    if (!ready)
        throw std::runtime_error("The floor did not start: " + floor.Output());
    std::istringstream words(*ready);
    std::string url;
    words >> url >> url >> url;
    return url;
}

void RunStore(const Settings& settings, int players, int lines)
{
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "patch.json") << OPTIONS_PATCH;
    const Clock::time_point begun = Clock::now();
    const Template pattern = MakeTemplate(folder.Path());
    Store store;
    Fill(store, folder.Path(), pattern, players, lines);
    fmt::print("\n{} players with {} KB profiles, {} lines in the room, {} battles (filled in {:.0f} s)\n\n", players,
               store.saveData.size() / 1024, lines, players * BATTLES_PER_PLAYER,
               std::chrono::duration<double>(Clock::now() - begun).count());

    BackendProgram server(folder.Path(), {"--options", (folder.Path() / "patch.json").string()});
    const TemporaryFolder floorFolder;
    ChildProgram floor("lumbrook-backend-floor",
                       {"--data-dir", floorFolder.Path().string(), "--rows", std::to_string(players), "--row-bytes",
                        std::to_string(pattern.profileBytes)});
    store.url = server.ServerUrl();
    store.floorUrl = FloorUrl(floor);
    store.floorRows = players;
    store.keepsConnections = settings.keepsConnections;
    // A server keeps a room to its last lines, and trims a room of an older database once as it starts; this store was
    // filled behind its back, so the first line posted trims it, and is timed apart.
    {
        httplib::Client client(store.url);
        const Clock::time_point sent = Clock::now();
        PostLine(client, store.callers.back(), store);
        fmt::print("The first line posted into the room took {:.0f} ms.\n\n",
                   std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    }
    fmt::print("| {:<34} | {:>3} | {:>8} | {:>7} | {:>5} | {:>8} | {:>8} | {:>8} | {:>5} | {:>5} |\n", "route", "n",
               "req/s", "CPU ms", "sys %", "p50 ms", "p99 ms", "floor ms", "sys %", "ratio");
    fmt::print("|{:-<36}|{:-<5}|{:-<10}|{:-<9}|{:-<7}|{:-<10}|{:-<10}|{:-<10}|{:-<7}|{:-<7}|\n", "", "", "", "", "", "",
               "", "", "", "");
    const Route floorRead = FloorRead;
    const Route floorWrite = FloorWrite;
    const Route floorPair = FloorPair;
    const struct {
        const char* name;
        Route route;
        const Route* floor;
        bool (*ready)(Store&) = nullptr; ///< Readies the store for the route, or says why it is not measured on it.
    } routes[] = {
        {"chat poll, steady", PollSteady, &floorRead},
        {"chat poll, a page of 100 lines", PollPage, &floorRead},
        {"clan chat, a page of its members", PollClanPage, &floorRead},
        {"chat post in the busy room", PostLine, &floorRead},
        {"profile save", Save, &floorWrite},
        {"/options/load", LoadOptions, &floorRead},
        {"a board's score", Board, &floorRead},
        {"battle pair from the hangar", BattleFromHangar, &floorPair, EnterHangar},
        {"battle pair of a player not kept", BattleOfAPlayerNotKept, &floorPair, TooManyToKeep},
        {"login", Login, &floorRead},
    };
    for (const auto& [name, route, floorRoute, ready] : routes) {
        if (std::string_view(name).find(settings.only) == std::string_view::npos)
            continue;
        if (ready && !ready(store))
            continue;
        for (const int callers : {1, 8, 32}) {
            const auto [served, floored] = MeasureBoth(store, server.Id(), floor.Id(), {{&route, callers}},
                                                       {{floorRoute, callers}}, settings.seconds);
            PrintRow(name, callers, served.front(), floored.front());
            if (const int64_t rests = store.rests.exchange(0))
                fmt::print("| {} starts waited for their fighter's fuel, timed with the wait |\n", rests);
        }
    }
    if (!settings.only.empty() && std::string_view("mixed").find(settings.only) == std::string_view::npos)
        return;
    const Route mixed = Mixed;
    const Route floorMixed = FloorMixed;
    for (const int callers : {10, 50}) {
        const auto [served, floored] = MeasureBoth(store, server.Id(), floor.Id(), {{&mixed, callers}},
                                                   {{&floorMixed, callers}}, settings.seconds);
        PrintRow("mixed: 3 polls, a post, a save", callers, served.front(), floored.front());
    }
    if (!settings.only.empty())
        return;

    const Route save = Save;
    const Route login = Login;
    const auto [alone, floorAlone] =
        MeasureBoth(store, server.Id(), floor.Id(), {{&save, 8}}, {{&floorWrite, 8}}, settings.seconds);
    PrintRow("saves alone", 8, alone.front(), floorAlone.front());
    const auto [together, floorTogether] = MeasureBoth(store, server.Id(), floor.Id(), {{&save, 8}, {&login, 4, 8}},
                                                       {{&floorWrite, 8}, {&floorRead, 4, 8}}, settings.seconds);
    PrintRow("saves while 4 log in", 8, together[0], floorTogether[0]);
    PrintRow("the logins beside them", 4, together[1], floorTogether[1]);
}

std::vector<int> Numbers(const std::string& text)
{
    std::vector<int> numbers;
    for (const std::string& part : Text::Split(text, ","))
        numbers.push_back(std::stoi(part));
    return numbers;
}

/// Why the stores asked for cannot serve the loads, or nothing. Every caller has players of its own, since two callers
/// that shared a session would number its requests over each other; a page route needs a whole page of the room.
std::string StoreFault(const Settings& settings)
{
    for (const int players : settings.players) {
        if (players < MOST_CALLERS)
            return fmt::format("--players {} is too few: the mixed load has {} callers, and each needs a player of "
                               "its own, so a store needs {} players at the least",
                               players, MOST_CALLERS, MOST_CALLERS);
    }
    for (const int lines : settings.lines) {
        if (lines < PAGE_LINES)
            return fmt::format("--lines {} is too few: the page routes ask for a whole page of the room, {} lines",
                               lines, PAGE_LINES);
    }
    if (!(settings.seconds > 0))
        return "--seconds must be above 0";
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    Settings settings;
    const auto usage = [&] {
        fmt::print(stderr,
                   "usage: {} [--players 400,20000] [--lines 5000,200000] [--seconds 2] [--only ROUTE] "
                   "[--connections kept|closed]\n",
                   argv[0]);
        return 2;
    };
    if (argc % 2 == 0)
        return usage();
    try {
        for (int index = 1; index + 1 < argc; index += 2) {
            const std::string name = argv[index];
            const std::string_view value = argv[index + 1];
            if (name == "--players")
                settings.players = Numbers(argv[index + 1]);
            else if (name == "--lines")
                settings.lines = Numbers(argv[index + 1]);
            else if (name == "--seconds")
                settings.seconds = std::stod(argv[index + 1]);
            else if (name == "--only")
                settings.only = argv[index + 1];
            else if (name == "--connections" && (value == "kept" || value == "closed"))
                settings.keepsConnections = value == "kept";
            else
                return usage();
        }
    } catch (const std::logic_error&) { // what std::stoi and std::stod throw for a text that is no number
        return usage();
    }
    if (settings.players.empty() || settings.lines.empty())
        return usage();
    if (const std::string fault = StoreFault(settings); !fault.empty()) {
        fmt::print(stderr, "{}: {}\n", argv[0], fault);
        return 2;
    }
    for (size_t store = 0; store < settings.players.size(); ++store)
        RunStore(settings, settings.players[store], settings.lines.at(std::min(store, settings.lines.size() - 1)));
    return 0;
}
