/*
 * Prepares a scene for its part in a battle, from the choice of the unit to the connection. OnWake
 * makes the object the shared instance and subscribes to room events; OnStart then finds the map
 * and, outside the hangar, connects. The loading scene gets no further than the texture reload.
 * SetMainVehicle, called as the hangar is left, works out the unit's parameters and keeps them in
 * chosenUnit. Two more methods write and clear the player's network properties and must agree on
 * the keys.
 */
#include "game/battle/GameManager.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/PlayerStat.h"
#include "game/battle/entry/SquadHandshake.h"
#include "game/core/events/Dispatcher.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/shop/units/UserVehicle.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/loading/Loading.h"
#include "game/units/core/TankData.h"
#include "game/units/parameters/UnitParameterCalculator.h"

#include <stdexcept>

REGISTER_COMPONENT(GameManager);

namespace {

bool IsLoadingScene()
{
    return Scenes::ActiveName() == Loading::SCENE_NAME;
}

} // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Construct(Ref<ProfileInfo> profileInfo, Ref<MatchMaker> roomChooser, Ref<RoomInfoManager> lobbyRooms,
                            Ref<UnitParameterCalculator> parameterCalculator, IfBound<Ref<CrewsVM>> crews)
{
    profile = profileInfo;
    matchMaker = roomChooser;
    rooms = lobbyRooms;
    calculator = parameterCalculator;
    // Crews are an optional service, so this may hold nothing; SetMainVehicle copes with that.
    crewsVM = crews.service;
}

void GameManager::Describe(Fields& field)
{
    field("spritesForReloadTexture", spritesForReloadTexture);
}

void GameManager::OnWake()
{
    // Stands before the check, because the loading scene needs its textures reloaded as well.
    ReloadTextures();
    if (IsLoadingScene())
        return;

    instance = this;
    handshake = std::make_unique<SquadHandshake>(matchedTeam);
    Dispatcher::Subscribe(EventId::FirstRequestToMaster, BIND(OnFirstRequestToMaster));
    Dispatcher::Subscribe(EventId::NowImMaster, BIND(OnImMaster), Dispatcher::NORMAL_PRIORITY - 1);
    Dispatcher::Subscribe(EventId::PhotonRoomListReceived, BIND(OnRoomListReceived));
    Dispatcher::Subscribe(EventId::TakeYourTeamId, BIND(OnTeamIdReceived));
    Dispatcher::Subscribe(EventId::TankLeftTheGame, BIND(OnUnitsChanged));
    Dispatcher::Subscribe(EventId::TankJoinedBattle, BIND(OnUnitsChanged));
    Dispatcher::Subscribe(EventId::PhotonJoinedRoom, BIND(OnPhotonJoinedRoom));
}

void GameManager::OnStart()
{
    if (IsLoadingScene())
        return;
    // Runs before the hangar check, so the hangar's scene needs a map id too; without one
    // CurrentMap throws and the start ends here.
    mapId = CurrentMap();
    if (GameData::IsHangarScene())
        return;

    Http::Manager::BattleServer()->PrepareToBattle();
    ConnectToPhoton();
    if (SquadFacade::InSquad())
        WaitSquadPlayersAsync();
}

void GameManager::OnDestroy()
{
    // A manager that never became the instance, or was replaced by a newer one, must not clear the
    // other's entry.
    if (instance == this)
        instance = nullptr;
}

Task<> GameManager::ReloadTextures_Async()
{
    // Spreads the work over time: 100 sprites take at least about 0.3 seconds.
    constexpr float PAUSE = 0.003f;
    // Only logs. The loop below then has nothing to do and the task ends by itself.
    if (spritesForReloadTexture.empty())
        Logger::Info("No sprites specified in GameData for reloading textures. Operation cancelled.");

    // The task is suspended in the middle of this loop over the member itself, so the list must
    // not be changed until it has finished.
    for (const Ref<Sprite>& sprite : spritesForReloadTexture) {
        if (!sprite)
            continue;
        // The sheet stays the same; what matters is that it is assigned again.
        sprite->SetSheet(sprite->Sheet());
        co_await Seconds(PAUSE);
    }
}

GameManager::MapId GameManager::CurrentMap()
{
    // For callers that cannot go on without a map. Where a scene may have none, FindCurrentMap
    // returns an empty value instead of throwing.
    if (const std::optional<MapId> map = FindCurrentMap())
        return *map;
    throw std::invalid_argument(fmt::format("The scene '{}' has no map id", Scenes::ActiveName()));
}

std::optional<GameManager::MapId> GameManager::FindCurrentMap()
{
    // The scene's name must equal the name of a MapId value, so renaming either one alone breaks
    // the link.
    const auto id = EnumTableOf<MapId>().Find(Scenes::ActiveName());
    return id ? std::optional(static_cast<MapId>(*id)) : std::nullopt;
}

std::string GameManager::CurrentResourcesFolder()
{
    // The enum value's name is itself the folder's name, and paths such as that of the battle
    // tutorial are built on it. Renaming the value moves them all.
    return EnumName(GameData::CurInterface());
}

std::string GameManager::GetResourceFolderForGame(Game game)
{
    return EnumName(GameData::GameToInterface(game));
}

void GameManager::SetMainVehicle(const UserVehicle& vehicle, bool isTutorial)
{
    // Both checks come before any change, so a refused call leaves the earlier choice as it was.
    if (!instance)
        throw std::logic_error("A unit is chosen for battle in a scene that has no GameManager");
    if (!vehicle.Info() || !vehicle.Upgrades())
        throw std::invalid_argument("A unit that is not set up is chosen for battle");

    // The hangar that leaves for battle calls this, so the instance is its manager. Without the view model crews are
    // off, in the tutorial too.
    const CrewsVM* const crews = ActiveCrewsVM(instance->crewsVM);
    // Both stay empty when crews are off or none is current, and the calculation below receives
    // them like that.
    std::shared_ptr<CrewInfo> crew;
    std::optional<int> crewLevel;
    if (crews && isTutorial) {
        // The tutorial has its own crew at level 1, whatever crew the player has chosen.
        crew = crews->GetTutorialInfo();
        crewLevel = 1;
    } else if (const CrewsVM::Item* current = crews ? crews->CurrentItem() : nullptr) {
        crew = current->Info;
        crewLevel = current->State.Level;
    }

    const VehicleInfo& info = *vehicle.Info();
    const VehicleUpgrades& upgrades = *vehicle.Upgrades();
    const UnitParameters parameters = instance->calculator->NewCalculation()
                                          .FillBaseParameters(info)
                                          .FillModuleGains(info, upgrades)
                                          .FillPatternGains(upgrades.CamouflageId())
                                          .FillDecalGains(upgrades.DecalId())
                                          .FillCrewGains(crew.get(), crewLevel)
                                          .Calculate();

    // Assigned last, so an exception during the calculation keeps the previous choice whole. The
    // name comes from the hangar's model, which must exist by now.
    chosenUnit = {vehicle.Upgrades(), vehicle.HangarVehicle()->Object().Name(), info.vehicleGroup,
                  std::make_shared<UnitParameters>(parameters)};
}

void GameManager::DisconnectFor(const std::string& cause) const
{
    Http::Manager::ReportStats("battle", "disconnect",
                               {{"tankId", std::to_string(profile->CurrentVehicle())}, {"cause", cause}});
    Dispatcher::Send(EventId::PhotonDisconnectWithCause, EventInfo_S(cause));
}

void GameManager::ReturnToHangar()
{
    Loading::gotoLoadingScene();
}

void GameManager::SetPlayerProperties(const TankData& data, const PlayerStat* stats)
{
    // Without statistics the last three go out as zeros. The score is a float in both cases, so
    // the type under its key never varies.
    Realtime::LocalPlayer()->Set({{"hl", data.armor},
                                  {"at", data.attack},
                                  {"ra", data.rocketAttack},
                                  {"sp", data.speed},
                                  {"rf", data.rof},
                                  {"ir", data.ircmRof},
                                  {"sc", stats ? static_cast<float>(stats->score) : 0.f},
                                  {"dt", stats ? stats->deaths : 0},
                                  {"kl", stats ? stats->kills : 0}});
}

void GameManager::SetPropertiesNUll()
{
    Properties cleared;
    // Has to name each key that SetPlayerProperties writes; a key added there must be added here,
    // or its value outlasts the clearing. All go out in a single update.
    for (const char* key : {"hl", "at", "ra", "sp", "rf", "ir", "sc", "dt", "kl", "mar"})
        cleared[key] = nullptr;
    Realtime::LocalPlayer()->Set(cleared);
}
