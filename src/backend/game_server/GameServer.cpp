/*
 * Gathers the server's settings and runs its listener over a port that outlives it. FromConfig
 * reads and checks the settings, and the constructor checks the calendar, adds the faults and
 * starts. Start, Stop and PatchDocument then make and destroy only the listener, while the port
 * object, once made, stays until the server goes. The options document is replaced only while no
 * listener exists.
 */
#include "backend/game_server/GameServer.h"

#include "backend/game_server/Listener.h"
#include "backend/game_server/Offers.h"
#include "backend/game_server/OptionsDocument.h"
#include "backend/game_server/Service.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"

#include <fmt/format.h>

#include <sys/resource.h>

#include <limits>

namespace backend {
namespace {

constexpr const char* CONNECTIONS_PER_ADDRESS_SETTING = "server.connections_per_address";
constexpr const char* CONNECTIONS_SETTING = "server.connections";
constexpr const char* NEW_PLAYERS_SETTING = "server.new_players_per_hour";
/// The descriptors that the server keeps for its database, its log and its other files, at most: the rest may be
/// connections.
constexpr int DESCRIPTORS_IN_RESERVE = 256;

/// A whole number of the setting, at least `least`; else one line that says so.
int Bounded(const char* setting, int fallback, int least)
{
    const int value = engine::Config::GetInt(setting, fallback);
    if (value < least)
        throw std::runtime_error(fmt::format("{} must be at least {}", setting, least));
    return value;
}

std::chrono::seconds Seconds(const char* setting, std::chrono::seconds fallback)
{
    return std::chrono::seconds(Bounded(setting, static_cast<int>(fallback.count()), 1));
}

/// Connections stay below the descriptors that the process may open, so that the listener can always take a newcomer,
/// who may then take the place of one that only waits.
size_t ConnectionsBound()
{
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // The cap at the largest int keeps an unlimited descriptor count within what GetInt can take
    // as its fallback.
    const auto limit = static_cast<int64_t>(std::min<rlim_t>(descriptors.rlim_cur, std::numeric_limits<int>::max()));
    // The reserve is at most a quarter of the limit, so that a small limit still leaves room: of
    // 1024 descriptors 256 are kept and 768 may be connections, of 400 only 100 are kept and 300
    // remain.
    const int64_t most = limit - std::min<int64_t>(DESCRIPTORS_IN_RESERVE, limit / 4);
    const int64_t bound = engine::Config::GetInt(CONNECTIONS_SETTING, static_cast<int>(most));
    if (bound < 1 || bound > most)
        throw std::runtime_error(fmt::format("{} must be from 1 to {}, which leaves a reserve of the {} descriptors "
                                             "that the process may open (ulimit -n)",
                                             CONNECTIONS_SETTING, most, limit));
    return static_cast<size_t>(bound);
}

int64_t UnixNow()
{
    return engine::Time::UtcSeconds();
}

} // namespace

GameServerSettings GameServerSettings::FromConfig(const std::filesystem::path& optionsPatch)
{
    using namespace engine;
    const CallerBounds defaults;
    const CallerBounds callers{.headTime = Seconds("server.head_seconds", defaults.headTime),
                               .bodyGrace = Seconds("server.body_grace_seconds", defaults.bodyGrace),
                               .keptIdleTime = Seconds("server.kept_idle_seconds", defaults.keptIdleTime),
                               .connectionsPerAddress = static_cast<size_t>(
                                   Bounded(CONNECTIONS_PER_ADDRESS_SETTING, DEFAULT_CONNECTIONS_PER_ADDRESS, 1)),
                               .connections = ConnectionsBound()};
    return {.databaseFile = Folders::Data() / "server.sqlite",
            .key = Config::GetText("server.key", DEFAULT_SIGNING_KEY),
            .document = OptionsDocument::Load(optionsPatch),
            .faults = Config::GetText("server.faults"),
            .logsRequests = Config::GetBool("server.log"),
            .startsAnewIfDamaged = Config::GetBool(FRESH_DATABASE_SETTING),
            .callers = callers,
            .newPlayersPerHour = Bounded(NEW_PLAYERS_SETTING, Sessions::NEW_PLAYERS_PER_HOUR, 0)};
}

GameServer::GameServer(GameServerSettings given) : settings(std::move(given))
{
    // The calendar and the faults are checked before Start opens the port, so a bad setting fails
    // without having taken it. The faults are added here and not in Start, so a restart does not
    // renew the times already used.
    Offers::CheckCalendar(settings.document);
    faults.AddAll(settings.faults);
    Start();
}

// Defined here, where the classes behind the two pointers are complete; the header only declares
// them. Members go in reverse order, so the listener is destroyed before the port, the faults and
// the settings.
GameServer::~GameServer() = default;

void GameServer::Start()
{
    if (listener)
        return;
    if (!port) {
        port = std::make_unique<ListeningPort>(settings.address, settings.port);
        // The number really taken replaces a 0, so that Url can name it.
        settings.port = port->Number();
    }
    try {
        listener = std::make_unique<Listener>(settings, faults, *port);
    } catch (...) {
        // Without a listener nobody would take the callers who wait at the port. The listener
        // stays null, so a later Start can try again.
        port->Refuse();
        throw;
    }
}

void GameServer::Stop()
{
    listener.reset();
    port->Refuse();
}

void GameServer::PatchDocument(const engine::Value& patch)
{
    OptionsDocument::CheckPatch(settings.document, patch);
    // StartAt works on a copy, because the caller's patch is const.
    engine::Value timedPatch = patch.Clone();
    Offers::StartAt(timedPatch, UnixNow());
    engine::Value patched = engine::Json::MergePatch(settings.document, timedPatch);
    // Checked while the old listener still runs: a patch that throws up to here leaves the server
    // and its document as they were.
    Offers::CheckCalendar(patched);
    // Noted before the reset clears it. A stopped server takes the new document too, but stays
    // stopped.
    const bool wasRunning = listener != nullptr;
    // The port goes on listening: a caller who comes now waits until the next listener takes him.
    listener.reset();
    settings.document = std::move(patched);
    if (wasRunning)
        Start();
}

std::string GameServer::Url() const
{
    const bool isIPv6 = settings.address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIPv6 ? '[' + settings.address + ']' : settings.address, settings.port);
}

} // namespace backend
