#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/realtime/RealtimeComponent.h"
#include "game/Engine.h"
#include "game/battle/BonusType.h"
#include "game/battle/PlayerStat.h"
#include "game/battle/controller/BattleClock.h"
#include "game/startup/GameMode.h"

#include <memory>
#include <string>
#include <vector>

class BaseTurret;
class BattleEffects;
class BattleKills;
class EnemyVisibility;
class MatchMaker;
class ProfileInfo;
class PropertyReplication;
class SoundSetItem;
class TankData;
class VehicleController;
struct EventInfo_I;

namespace engine {
class SoundClip;
} // namespace engine

/// The hub of a battle: who takes part, how long it lasts and how it ends. Kills, effects, visibility and replicated
/// properties each have a class of their own in `controller/`, which lives as long as this one.
///
/// An accessor that names no value for the time between battles throws then.
class BattleController : public RealtimeComponent {
public:
    NAMED_ENUM(EndBattleCause, Timeouted, Manually, Inactivity, ApplicationPaused, AlreadyInBattle, FinishedTutorial,
               BattleEnd);

    BattleController();
    ~BattleController() override;

    void Construct(Ref<ProfileInfo> profileInfo, Ref<MatchMaker> maker);
    void Describe(Fields& field) override;

    /// None between battles.
    static Ref<BattleController> Instance() { return instance; }
    static bool BattleIsOver() { return !instance; }

    GameMode BattleMode() const { return battleMode; }
    void SetBattleMode(GameMode mode) { battleMode = mode; }
    bool IsTeamMode() const { return battleMode == GameMode::Team; }

    // The player.

    /// None and -1 until he has a unit, and between battles.
    static Ref<VehicleController> MyVehicle() { return instance ? instance->myVehicle : nullptr; }
    static int MyPlayerId() { return instance ? instance->myPlayerId : -1; }
    static void SetMainVehicle(Ref<VehicleController> vehicle);

    /// The record of his unit, which stays until the next battle wakes.
    static const std::shared_ptr<TankData>& MyData() { return myData; }
    static void SetMyData(std::shared_ptr<TankData> data) { myData = std::move(data); }

    /// From `SetMainVehicle` until the battle ends or the connection is lost.
    static bool PlayerInBattle() { return instance && instance->playerInBattle; }

    /// The id of the unit that killed him last; 0 after his revenge.
    static int LastOffender();

    /// Keeps a bonus that he has bought while dead for his next respawn.
    static void RememberBonus(BonusType type, int price);

    static inline OrderedMap<int, int> battleInventory; ///< What is left of each consumable, by its id.
    static inline bool Extrakill = false;               ///< The next notice is of a series of kills.

    // Who takes part. These are empty between battles; a destroyed unit or turret in them equals none.

    /// Every unit calls it as it is created. The first one with an id keeps it.
    static void AddPlayer(Ref<VehicleController> vehicle);
    void ForgetPlayerData(Ref<VehicleController> vehicle);

    /// The unit of a player or bot; none for any other id.
    static Ref<VehicleController> FindVehicle(int playerId) { return allVehicles.GetOr(playerId); }

    /// Null between battles. Each unit enters its own record.
    static PlayerStats* GameStat() { return instance ? &instance->gameStat : nullptr; }

    static inline OrderedMap<int, Ref<VehicleController>> allVehicles; ///< By player id.
    static inline OrderedMap<int, Ref<BaseTurret>> allTurrets; ///< By view id; they enter and leave by themselves.
    static inline OrderedMap<int, std::vector<Ref<VehicleController>>> playersByTeams;
    static inline OrderedMap<int, std::vector<int>> visibleEnemies;
    static inline OrderedMap<int, std::string> weaponPrefabPaths; ///< The template of each weapon kit, by its id.

    /// Applies a player's or a bot's properties to his unit, if that is registered.
    void OnPlayerPropertiesChanged(int playerId, const Properties& properties, bool isBot = false);

    /// The first enemy turret that the unit sees, or none.
    Ref<BaseTurret> TurretVisible(const Ref<VehicleController>& vehicle) const;

    // Layers. All but `HitMask` keep their values between battles.

    static int HitMask() { return instance->hitMask; }
    static int CommonVehicleMask() { return commonVehicleMask; }
    static void SetCommonVehicleMask(int mask) { commonVehicleMask = mask; }
    static int TerrainLayerMask() { return terrainMask; }
    static int ParallelWorldLayer() { return parallelWorldLayer; }
    static int PlayerLayer() { return playerLayer; }
    static int EnemyLayer() { return enemyLayer; }

    // The clock, which each client counts from the appearance of its own unit.

    /// In whole seconds; the lowest int in the tutorial, which has no limit.
    static int TimeRemaining() { return instance->clock.WholeSecondsLeft(); }
    static float TimeInBattlePhoton() { return instance->clock.timeInBattlePhoton; }
    static float TimeInBattleLocal() { return instance->clock.timeInBattleLocal; }
    /// The network time at which the player's unit appeared; -1 before.
    static double MyCreationTime() { return instance->myCreationTime; }

    /// Whether there are enough players for scores and bonuses. One is enough.
    static bool CheckPlayersCount() { return true; }

    int CurrentProlongPrice() const { return currentProlongPrice; }
    /// Applies a prolongation that has been paid for.
    void ProlongGameForMoney();

    // The end.

    /// Leaves the room and then shows the final table. Only the first call of a battle counts.
    static void EndBattle(EndBattleCause cause);
    static void ExitToHangar(bool normalExit, const std::string& cause = "no cause");
    static void ExitToHangarAfterDisconnect();

    /// True between battles.
    static bool IsBattleFinished() { return !instance || instance->isBattleFinished; }

    /// The player has stayed for the whole time. It keeps its value between battles.
    static bool BattleAccomplished() { return battleAccomplished; }
    static void SetBattleAccomplished(bool value) { battleAccomplished = value; }
    static void CheckIfBattleAccomplished();

    /// The coming end of the connection is wanted, and no trouble.
    bool NormalDisconnect() const { return normalDisconnect; }
    void SetNormalDisconnect(bool value) { normalDisconnect = value; }

    // The statistics table.

    /// What its button does: shows the table, or hides it where that is allowed.
    void ShowStatTable();
    /// Does nothing while it is hidden.
    void RefreshStatTable();
    /// Respawns the player's unit.
    void AfterCountdown();

    // What the units take from the scene.

    /// Null between battles.
    static std::shared_ptr<SoundClip> BonusGetSound() { return instance ? instance->bonusGetSound : nullptr; }

    float multiplerGrenadeForceMedium = 30;
    std::shared_ptr<SoundSetItem> stepSoundItem;
    std::shared_ptr<SoundSetItem> hitBodySoundItem;
    std::shared_ptr<SoundSetItem> hitStandartSoundItem;

protected:
    /// A battle starts with none of the last one's units and devices.
    static void ClearRegistry();
    void FindLayers();
    static void FillWeaponsDict();
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnRoomPropertiesUpdate(const Properties& changed) override;
    void OnPlayerPropertiesUpdate(const PlayerHandle& player, const Properties& changed) override;

    static inline Ref<BattleController> instance;

    Ref<VehicleController> myVehicle;
    int myPlayerId = -1;
    BattleClock clock;

private:
    void SubscribeToEvents();
    static void AddBattleTutorialComponent();

    void OnMainTankAppeared();
    void OnTankConnected(const EventInfo_I& player);
    void OnTankLeftTheGame(const EventInfo_I& player);
    void Unregister(int playerId);
    void AddTankIndicators();
    void SpendDoubleExperience();

    void HandleMenuKeys();
    void UpdateProlongOffer();
    bool CanPayProlongation() const;
    void OnGoldAcquired();
    static void AddTimeOnline(float seconds);

    void Finish(EndBattleCause cause);
    void AnnounceEnd(EndBattleCause cause);
    void DisconnectAndShow_Continue();
    void OnTroubleDisconnect();
    void FailureQuit();

    static inline std::shared_ptr<TankData> myData;
    static inline bool battleAccomplished = false;
    static inline int commonVehicleMask = 0;
    static inline int terrainMask = 0;
    static inline int parallelWorldLayer = 0;
    static inline int playerLayer = 0;
    static inline int enemyLayer = 0;

    Ref<ProfileInfo> profile;
    Ref<MatchMaker> matchMaker;
    std::shared_ptr<SoundClip> bonusGetSound;

    GameMode battleMode = GameMode::Unknown;
    int hitMask = 0;
    PlayerStats gameStat;
    bool playerInBattle = false;
    bool roomWasFulled = false; ///< The clock runs.
    bool isBattleFinished = false;
    bool normalDisconnect = false;
    double myCreationTime = -1;
    double battleAccomplishedTime = 0;
    int currentProlongPrice = 0;
    bool mayShowCriticalTime = true;

    std::unique_ptr<BattleKills> kills;
    std::unique_ptr<BattleEffects> effects;
    std::unique_ptr<EnemyVisibility> visibility;
    std::unique_ptr<PropertyReplication> replication;
};
