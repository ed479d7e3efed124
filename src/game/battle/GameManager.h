#pragma once

#include "engine/base/Enum.h"
#include "engine/inject/Injection.h"
#include "engine/realtime/RealtimeComponent.h"
#include "game/Engine.h"
#include "game/startup/Game.h"
#include "game/units/parameters/UnitParameters.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CrewsVM;
class MatchMaker;
class PlayerStat;
class ProfileInfo;
class RoomInfoManager;
class SquadHandshake;
class TankData;
class UnitParameterCalculator;
class UserVehicle;
class VehicleController;
class VehicleUpgrades;
struct BattleEvent;
struct EventInfo_B;
struct EventInfo_I;

namespace engine {
class Sprite;
}

/// Leads from the hangar into a battle: it connects, joins a room, and puts the player's unit into it. Every scene has
/// one. The road's steps are in `entry/`.
class GameManager : public RealtimeComponent {
public:
    /// Each is named as its scene is, but for `random_map`, which leaves the choice to the hangar.
    NAMED_ENUM(MapId, LoadingScene = 0, Hangar_Halvering_Standart = 21, Hangar_Halvering_Premium,
               Hangar_Lumbrook_Standart, scnb_Halvering_1 = 701, scnb_Halvering_2, scnb_Halvering_3, scnb_Halvering_4,
               scnb_Halvering_5, scnb_Halvering_6, scnb_Halvering_7, scnb_Halvering_8, scnb_Lumbrook_1 = 801,
               scnb_Lumbrook_2, scnb_Lumbrook_3, scnb_Lumbrook_4, scnb_Lumbrook_5, scnb_Lumbrook_6, random_map = 1000);

    // The rules of the game.
    static constexpr int BONUS_START_PRICE = 1;
    static constexpr float BONUS_PRICE_INCREASE_RATIO = 2;
    static constexpr int PROLONG_START_PRICE = 4;
    static constexpr float PROLONG_PRICE_INCREASE_RATIO = 2;
    static constexpr float NEWBIE_DAMAGE_RATIO = 0.5f; ///< Of the damage that he takes.
    static constexpr float CRIT_DAMAGE_RATIO = 3;
    static constexpr float NORM_DAMAGE_RATIO = 1;
    static constexpr float RANDOM_DAMAGE_RATIO_LOWER_BOUND = 0.9f;
    static constexpr float RANDOM_DAMAGE_RATIO_UPPER_BOUND = 1.1f;
    static constexpr int NEWBIE_BATTLES_AMOUNT = 5;
    static constexpr int NEWBIE_VEHICLE_ID = 1;

    static constexpr const char* NO_RESPONSE_CAUSE = "NoResponseFromMaster";

    GameManager();
    ~GameManager() override;

    /// The crews' view model is the hangar's; none is bound in the other scenes, or while crews are off.
    void Construct(Ref<ProfileInfo> profileInfo, Ref<MatchMaker> roomChooser, Ref<RoomInfoManager> lobbyRooms,
                   Ref<UnitParameterCalculator> parameterCalculator, IfBound<Ref<CrewsVM>> crews);
    void Describe(Fields& field) override;

    /// None in the loading scene.
    static Ref<GameManager> Instance() { return instance; }

    /// In a scene that has no id the first throws, and the second gives none.
    static MapId CurrentMap();
    static std::optional<MapId> FindCurrentMap();

    /// The top folder of this product's resources: "Lumbrook".
    static std::string CurrentResourcesFolder();
    static std::string GetResourceFolderForGame(Game game);
    static std::string PrefabNamePrefix() { return {}; }

    /// The hangar leaves here the unit that the next battle is fought with. Throws std::logic_error where no manager
    /// is, and std::invalid_argument for a unit without its catalogue entry or record.
    static void SetMainVehicle(const UserVehicle& vehicle, bool isTutorial);

    /// The team that the player was given, and the network time at which he entered the room. Both are -1 before.
    static int MatchedTeam() { return instance ? instance->matchedTeam : NO_TEAM; }
    static double MyJoinRoomTime() { return instance ? instance->myJoinRoomTime : -1; }

    /// The game server has accepted the battle's start.
    static bool BattleOptionsReceived() { return instance && instance->battleOptionsReceived; }

    void ChangeTeam(int newTeamId) { matchedTeam = newTeamId; }
    void ConnectToPhoton() { ConnectToPhotonAsync(); }

    /// An empty name makes a new room. A captain holds places for his squad.
    void JoinRoom(const std::string& roomName);
    void RecalcCountryMembers() const;

    /// Only reports why the player is about to leave.
    void DisconnectFor(const std::string& cause) const;
    static void ReturnToHangar();

    /// `stats` may be null.
    static void SetPlayerProperties(const TankData& data, const PlayerStat* stats);

    /// Keeps the last battle's values from travelling into the next room.
    static void SetPropertiesNUll();

    void ReloadTextures() { ReloadTextures_Async(); }

private:
    static constexpr int NO_TEAM = -1;
    static constexpr int TEAM_REQUESTED = -2;

    struct ChosenUnit {
        std::shared_ptr<VehicleUpgrades> upgrades; ///< The hangar's own record.
        std::string prefabName;
        int group;
        std::shared_ptr<UnitParameters> parameters;
    };

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    Task<> ReloadTextures_Async();

    // Into a room.
    Task<> ConnectToPhotonAsync();
    Task<> WaitForConnectionWithTimeout();
    void GoOnFromLobby();
    void OnConnectedToMaster() override;
    void OnRoomListUpdate(const std::vector<RoomListing>&) override;
    void OnRoomListReceived();
    std::string ChooseRoom() const;
    void OnPhotonJoinedRoom();

    // The master's care of the room.
    void OnImMaster(const EventInfo_B& hasCreatedRoom);
    void OnRoomPropertiesUpdate(const Properties& changed) override;
    Routine WatchRoomAge();
    void OnUnitsChanged() const;
    void OnFirstRequestToMaster(const BattleEvent& request) const;

    // The first spawn. A step that gives false has begun the departure.
    Task<> OwnFirstSpawnAsync(int teamIdParam);
    Task<std::shared_ptr<TankData>> PrepareVehicleDataAsync() const;
    Task<bool> ProcessTeamAssignmentAsync(int teamIdParam, std::shared_ptr<TankData> vehicleData);
    Task<bool> WaitSquadPlayersAsync();
    Task<bool> RequestTeamFromMaster(std::shared_ptr<TankData> vehicleData);
    void OnTeamIdReceived(const EventInfo_I& team);
    Task<bool> ProcessBattleServerRequestsAsync();
    Task<bool> StartBattleReport(bool roomWasFulled);
    void GiveUp(const std::string& cause) const;
    void SpawnVehicle(const std::shared_ptr<TankData>& vehicleData) const;
    static void CreateVehicleInstance(const std::shared_ptr<TankData>& vehicleData, Vector3 position,
                                      Quaternion rotation);
    static void PreWarmBattlePools(const VehicleController& vehicle);

    static inline Ref<GameManager> instance;
    static inline ChosenUnit chosenUnit;

    Ref<ProfileInfo> profile;
    Ref<MatchMaker> matchMaker;
    Ref<RoomInfoManager> rooms;
    Ref<UnitParameterCalculator> calculator;
    Ref<CrewsVM> crewsVM;
    std::vector<Ref<Sprite>> spritesForReloadTexture;

    MapId mapId{};
    int matchedTeam = NO_TEAM;
    double myJoinRoomTime = -1;
    bool isRoomCreator = false;
    bool battleOptionsReceived = false;
    std::unique_ptr<SquadHandshake> handshake;
};
