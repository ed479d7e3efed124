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

namespace backend {
namespace {

constexpr const char* CONNECTIONS_SETTING = "server.connections_per_address";

int64_t UnixNow()
{
    return engine::Time::UtcSeconds();
}

} // namespace

GameServerSettings GameServerSettings::FromConfig(const std::filesystem::path& optionsPatch)
{
    using namespace engine;
    const int connectionsPerAddress = Config::GetInt(CONNECTIONS_SETTING, DEFAULT_CONNECTIONS_PER_ADDRESS);
    if (connectionsPerAddress < 1)
        throw std::runtime_error(fmt::format("{} must be at least 1", CONNECTIONS_SETTING));
    return {.databaseFile = Folders::Data() / "server.sqlite",
            .key = Config::GetText("server.key", DEFAULT_SIGNING_KEY),
            .document = OptionsDocument::Load(optionsPatch),
            .faults = Config::GetText("server.faults"),
            .logsRequests = Config::GetBool("server.log"),
            .startsAnewIfDamaged = Config::GetBool(FRESH_DATABASE_SETTING),
            .connectionsPerAddress = static_cast<size_t>(connectionsPerAddress)};
}

GameServer::GameServer(GameServerSettings given) : settings(std::move(given))
{
    Offers::CheckCalendar(settings.document);
    faults.AddAll(settings.faults);
    Start();
}

GameServer::~GameServer() = default;

void GameServer::Start()
{
    if (listener)
        return;
    listener = std::make_unique<Listener>(settings, faults);
    settings.port = listener->Port();
}

void GameServer::Stop()
{
    listener.reset();
}

void GameServer::PatchDocument(const engine::Value& patch)
{
    OptionsDocument::CheckPatch(settings.document, patch);
    engine::Value timedPatch = patch.Clone();
    Offers::StartAt(timedPatch, UnixNow());
    engine::Value patched = engine::Json::MergePatch(settings.document, timedPatch);
    Offers::CheckCalendar(patched);
    const bool wasRunning = listener != nullptr;
    Stop();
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
