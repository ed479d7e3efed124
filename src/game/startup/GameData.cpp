/*
 * Holds the game-wide state set up at startup: the game mode, the server options, the version
 * check and the messages that end a login. Construct builds the options reader and the downloader
 * that uses it; OnWake then registers the wire types, publishes the instance, resets the session
 * values and starts the downloader listening. Mode changes and bans go out through the global
 * broker, while the loading indicator and overlay are driven through the splash screen.
 */
#include "game/startup/GameData.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/device/HostSystem.h"
#include "engine/device/SystemHints.h"
#include "engine/inject/Injection.h"
#include "engine/realtime/WireCodec.h"
#include "engine/widgets/InterfaceCamera.h"
#include "game/battle/bonuses/BonusInfo.h"
#include "game/battle/connection/PlayerDisconnectInfo.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/matchmaking/rooms/RoomCountryInfo.h"
#include "game/matchmaking/squads/room/SendData.h"
#include "game/server/ProfileInfo.h"
#include "game/server/choice/ServerChooser.h"
#include "game/server/http/Manager.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/download/OptionsDownload.h"
#include "game/startup/download/OptionsReader.h"
#include "game/ui/pages/MessageBox.h"
#include "game/units/core/TankData.h"

#include <algorithm>

REGISTER_COMPONENT(GameData);

namespace {

Ref<GameData> instance;

/// None if a part is no integer.
std::optional<std::vector<int>> VersionNumbers(std::string_view version)
{
    // "1.10.2" becomes {1, 10, 2}, while "1.x" gives none as a whole rather than a partial list.
    std::vector<int> numbers;
    for (const std::string& part : Text::Split(version, '.')) {
        const std::optional<int> number = Text::ParseInt(part);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

bool IsOlder(std::string_view version, std::string_view other)
{
    auto numbers = VersionNumbers(version);
    auto otherNumbers = VersionNumbers(other);
    // An unreadable version on either side counts as not older, so the caller changes nothing.
    if (!numbers || !otherNumbers)
        return false;

    // Padding the shorter list with zeros makes "1.2" equal to "1.2.0"; unpadded, the shorter one
    // would compare as less. Parts compare as numbers: "1.9" against "1.10.1" becomes {1, 9, 0} <
    // {1, 10, 1}, which is true, though as text "1.9" would sort after.
    const std::size_t length = std::max(numbers->size(), otherNumbers->size());
    numbers->resize(length);
    otherNumbers->resize(length);
    return *numbers < *otherNumbers;
}

} // namespace

Event<const Value&> GameData::OnOptionsLoad;

GameData::GameData() = default;
GameData::~GameData() = default;

Ref<GameData> GameData::Instance()
{
    return instance;
}

void GameData::Init()
{
    // A failed host call is only logged and startup goes on; the hint is set only if the call did
    // not throw.
    try {
        HostSystem::Call("setSustainedPerformanceMode");
        SystemHints::Current().sustainedPerformance = true;
    } catch (const HostSystem::CallError& failure) {
        Logger::Error(std::string("GameData.Init() SetSustainedPerformanceMode_Exception:") + failure.what());
    }

    // The exchange marks the first run, so later calls repeat the performance request but not this
    // log line.
    if (!std::exchange(inited, true))
        Logger::Warning(fmt::format("<color=yellow>Game = {}</color>", CurrentGame()));
}

void GameData::Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile, Ref<CorvaneSplashScreen> splash)
{
    this->broker = broker;
    this->profile = profile;
    this->splash = splash;

    // The reader must exist first, because the downloader is given a raw pointer to it. This
    // object owns both, which keeps that pointer valid.
    reader = std::make_shared<OptionsReader>(this);
    Inject(*reader);
    download = std::make_shared<OptionsDownload>(this, reader.get());
    Inject(*download);
}

void GameData::Describe(Fields& field)
{
    field("forcedGUID", forcedGUID);
    field("PhotonAppVersion", PhotonAppVersion);
    field("buildNumber", buildNumber);
}

void GameData::OnWake()
{
    // The downloader is the last thing Construct creates, so its presence shows that injection has
    // run. OnWake needs it below.
    if (!download)
        throw InjectionError("GameData woke without its services");

    SetGuiAtlasAccordingRamAndRes();
    Init();
    PhotonSerializersRegistration();
    instance = this;

    battleRoomLifetime = 1;
    bonusChancesData = {};
    serverTime = {.year = 1};
    timeLoaded = false;
    LoadCulture();

    // Listening begins after the resets above, so they cannot overwrite values that arrive through
    // it.
    download->Listen();
    SetLowQualityForWeakDeviceOnFirstRun();
}

void GameData::PhotonSerializersRegistration()
{
    using Envelope = Dispatcher::PhotonEventAdapter;
    // The code tells the receiver which deserializer to use, so codes must stay distinct and both
    // ends must agree on them and on the format.
    WireCodec::Register<Envelope>('A', &Envelope::SerializeAdapter, &Envelope::DeserializeAdapter);
    WireCodec::Register<TankData>(TankData::TYPE_CODE, &TankData::Serialize, &TankData::Deserialize);
    WireCodec::Register<BonusInfo>(BonusInfo::TYPE_CODE, &BonusInfo::Serialize, &BonusInfo::Deserialize);
    WireCodec::Register<PlayerDisconnectInfo>(PlayerDisconnectInfo::TYPE_CODE, &PlayerDisconnectInfo::Serialize,
                                              &PlayerDisconnectInfo::Deserialize);
    WireCodec::Register<RoomCountryInfo>('R', &RoomCountryInfo::Serialize, &RoomCountryInfo::Deserialize);
    WireCodec::Register<SendData>(SendData::TYPE_CODE, &SendData::SerializeMethod, &SendData::DeserializeMethod);
}

std::optional<std::string> GameData::GetForcedGUID()
{
    if (!instance || instance->forcedGUID.empty())
        return std::nullopt;
    return instance->forcedGUID;
}

GameMode GameData::Mode()
{
    // Until the battle tutorial is completed, or while there is no profile, the default mode is
    // reported whatever SetMode has stored.
    const Ref<ProfileInfo> player = ProfileInfo::Instance();
    return player && player->IsBattleTutorialCompleted() ? gameMode : DefaultGameMode();
}

void GameData::SetMode(GameMode mode)
{
    // An unknown or unlisted mode is replaced by the first listed one. With an empty list every
    // request ends up as the default mode.
    if (mode == GameMode::Unknown || std::ranges::count(gameModes, mode) == 0)
        mode = gameModes.empty() ? DefaultGameMode() : gameModes.front();
    // The exchange returns the previous mode, so the message goes out only on a real change, and
    // after the new value is stored. It needs the instance that OnWake sets.
    if (std::exchange(gameMode, mode) != mode)
        instance->broker->Publish(GameModeChangedMessage{});
}

std::string GameData::GameModeLocalizationKey()
{
    return fmt::format("lbl{}Mode", Mode());
}

bool GameData::IsHangarScene()
{
    return static_cast<bool>(HangarController::Instance());
}

Ref<InterfaceCamera> GameData::CurSceneGuiCamera()
{
    // The hangar's camera wins; the battle interface is asked only if there is no hangar or it has
    // no camera. Callers must accept null, when neither screen exists.
    if (const Ref<HangarController> hangar = HangarController::Instance(); hangar && hangar->GuiCamera())
        return hangar->GuiCamera();
    const Ref<BattleGUI> hud = BattleGUI::Instance();
    return hud ? hud->GuiCamera().As<InterfaceCamera>() : nullptr;
}

bool GameData::LoadServerOptions(JsonPrefs document)
{
    return reader->LoadServerOptions(document);
}

void GameData::RemoveUpdateVersionIfCurrentIsNewer()
{
    auto& version = profile->version;
    // Only a strictly newer build drops the announced version: "1.4.9" is removed for build
    // "1.5.0", but an equal one stays. The important-update flag is cleared with it, since it
    // belongs to that version.
    if (!version || !IsOlder(*version, PlayerBundleVersion()))
        return;
    version.reset();
    profile->importantUpdate = false;
}

void GameData::ShowLoadingIndicator(bool shown, std::string_view message)
{
    splash->SetActiveWaitingIndicator(shown);
    // The text goes only to the log; the indicator itself appears without a parent or a message.
    if (shown && !message.empty())
        Logger::Info(fmt::format("Loading: {}", message));
}

void GameData::ShowWarningMessage(std::string_view message)
{
    Logger::Warning(fmt::format("[GameData] Warning: {}", message));
    if (instance)
        instance->splash->CallMethod("ShowWarning", {std::string(message)});
}

void GameData::CriticalError(std::string text)
{
    // Clears the indicator and the server choice first, so neither lingers behind the critical
    // message.
    HideWaitingIndicatorAndClearServerChoose();
    MessageBox::Show(MessageBox::Type::Critical, std::move(text));
}

void GameData::HideWaitingIndicatorAndClearServerChoose()
{
    splash->SetActiveWaitingIndicator(false);
    ServerChooser::ClearChoose();
}

void GameData::ShowPlayerBannedWindow(std::string_view answerText)
{
    const JsonPrefs answer = JsonPrefs::FromJson(answerText);
    // The token from the answer replaces the session's before the interface is cleared and the ban
    // is announced.
    Http::Manager::SetSessionToken(answer.ValueString("token"));
    HideWaitingIndicatorAndClearServerChoose();
    splash->SetActive(false, false, "");
    // A missing player id is published as -1, so subscribers must not take it for a real one.
    broker->Publish(PlayerBannedMessage{answer.ValueInt("playerId", -1), answer.ValueString("message")});
}
