/*
 * Settles the game server of this run. StartInit begins when the social platform is known, or
 * after a timeout, and either takes the stored region or shows a list to pick from. Both ways end
 * in ServerChoosed, which stores the choice, points the other services at it, and announces it
 * once the realtime connection is closed.
 */
#include "game/server/choice/ServerChooser.h"

#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/realtime/Realtime.h"
#include "engine/widgets/LayoutContainer.h"
#include "game/battle/RealtimeAppId.h"
#include "game/core/logging/SentryDataProxy.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/choice/ProfileServer.h"
#include "game/server/http/Manager.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"

#include <fmt/format.h>

namespace {

constexpr float SOCIAL_SERVICES_PATIENCE_SECONDS = 15;
// Must differ from every value of WorldRegion, because StartInit casts it to that type and relies
// on finding no such server.
constexpr int NO_SERVER_CHOSEN = -10;

/// Versions from before the regions kept one device id, which belongs to the European server.
void MoveOldDeviceId()
{
    if (!Preferences::Has("GUID"))
        return;
    // The id is copied before the old key is deleted. With that key gone, later starts return at
    // the test above.
    Preferences::SetText(fmt::format("GUID_{}", WorldRegion::Europe), Preferences::GetText("GUID"));
    Preferences::Delete("GUID");
    Preferences::SetInt(ServerChooser::CURRENT_SERVER_PREFS_KEY, static_cast<int>(WorldRegion::Europe));
    Preferences::Save();
}

bool IsRealtimeIdle()
{
    // A client that takes its stored server may never have connected, and without the second state
    // ServerChoosed would wait forever for a disconnection.
    return Realtime::State() == RealtimeState::Disconnected || Realtime::State() == RealtimeState::NeverConnected;
}

} // namespace

REGISTER_COMPONENT(ServerChooser);

void ServerChooser::ClearChoose()
{
    Realtime::Settings().appId.clear();
    // Only the stored choice is reset; CurrentServer() keeps its value for the rest of this run.
    Preferences::SetInt(CURRENT_SERVER_PREFS_KEY, NO_SERVER_CHOSEN);
    Preferences::Save();
}

void ServerChooser::Construct(Ref<IMessageBrokerGlobal> broker, Ref<CorvaneSplashScreen> splash)
{
    this->broker = broker;
    this->splash = splash;
}

void ServerChooser::Describe(Fields& field)
{
    field.Required("wrapper", wrapper);
    field.Required("buttons", buttons);
    field.Required("buttonPrefab", buttonPrefab);
}

void ServerChooser::OnWake()
{
    // With the server data received there is nothing left to choose, so neither the timer nor the
    // subscription is set up.
    if (GameData::ServerDataReceived())
        return;
    StartWithoutSocialServices();
    broker->Receive<AfterSocialPlatformDefinedMessage>().Subscribe(BIND(StartInit));
}

void ServerChooser::OnDestroy()
{
    // Clears the app id that ShowList may have set. The key counts as present even when it holds
    // NO_SERVER_CHOSEN.
    if (Preferences::Has(CURRENT_SERVER_PREFS_KEY))
        Realtime::Settings().appId.clear();
}

bool ServerChooser::IsChooseServerVisible() const
{
    return wrapper->IsActiveSelf();
}

Task<> ServerChooser::StartWithoutSocialServices()
{
    co_await Seconds(SOCIAL_SERVICES_PATIENCE_SECONDS);
    // Publishing the same message sends the timeout down the ordinary path, through the
    // subscription to StartInit. Other subscribers receive it too.
    if (!isInitStarted)
        broker->Publish(AfterSocialPlatformDefinedMessage{});
}

void ServerChooser::StartInit()
{
    // A social service that answers late must not restart the download over a loaded profile.
    if (GameData::ServerDataReceived())
        return;
    // Set before the servers are looked up, so the timer stays quiet even if none is available.
    isInitStarted = true;

    const std::vector<Http::Server> available = Http::Manager::GetAvailableServers();
    if (available.empty())
        return Logger::Error("No any server available for connecting!");

    // Has to come before the stored region is read, since it may write Europe there.
    MoveOldDeviceId();
    const auto stored = static_cast<WorldRegion>(Preferences::GetInt(CURRENT_SERVER_PREFS_KEY, NO_SERVER_CHOSEN));
    // A stored region counts only while its server is still on offer. Otherwise, as with
    // NO_SERVER_CHOSEN, the player gets the list.
    if (const auto server = std::ranges::find(available, stored, &Http::Server::region); server != available.end())
        ServerChoosed(*server);
    else
        ShowList(available);
}

void ServerChooser::ShowList(const std::vector<Http::Server>& available)
{
    wrapper->SetActive(true);
    splash->SetActive(false, false);
    splash->SetActiveWaitingIndicator(false);
    // A repeated call only brings the existing lines back into view, with no duplicates and no
    // second connection.
    if (!servers.empty())
        return;

    for (const Http::Server& server : available) {
        const Ref<ProfileServer> line = ProfileServer::Create(*buttonPrefab, *buttons, server);
        line->OnClicked += BIND(OnLinePicked);
        servers.push_back(line);
    }

    // On its way the client measures the regions, and hands their list to the lines.
    Realtime::Settings().appId = RealtimeAppId(GameData::CurInterface());
    Realtime::ConnectToBestRegion();
}

void ServerChooser::OnLinePicked(const Http::Server& server)
{
    // The signal is fired for a player's pick alone; a stored server goes straight to
    // ServerChoosed. The routine is not awaited, so the signal does not mean that the realtime
    // connection is closed.
    ServerChoosed(server);
    SignalManager::Bus()->TryFire<ServerChoosedSignal>();
}

// The server is copied because the routine can go on over several frames, while the list it came
// from in StartInit is gone when that method returns.
Routine ServerChooser::ServerChoosed(Http::Server server)
{
    const std::string regionName = EnumName(server.region);
    Logger::Info(fmt::format("Server choosed: {} - {}", regionName, server.Url()));
    // Nothing is kept of a choice that the client cannot follow, and the list stays up for another pick.
    if (!Http::Manager::GetServer(GameData::CurInterface(), server.region)) {
        Logger::Error(fmt::format("There is no game server in the region {}", regionName));
        co_return;
    }
    Preferences::SetInt(CURRENT_SERVER_PREFS_KEY, static_cast<int>(server.region));
    currentServer = server;

    splash->SetActive(true, false);
    splash->SetActiveWaitingIndicator(true);
    wrapper->SetActive(false);

    // The region is set before the message below goes out, so its receivers already find the
    // manager on the chosen server.
    Http::Manager::Instance()->SetRegion(server.region);
    SentryDataProxy::SetServerName(regionName);

    // The connection may still be open from measuring the regions. Disconnecting can take several
    // frames, and the choice is announced only after it is complete.
    if (Realtime::IsConnected())
        Realtime::Disconnect();
    while (!IsRealtimeIdle())
        co_await NextFrame();
    broker->Publish(ProfileServerChoosedMessage{regionName});
}
