#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/bots/BotBehaviours.h"
#include "game/bots/BotNames.h"
#include "game/shop/units/UserVehicle.h"

#include <array>
#include <vector>

class BotAI;
class MatchMaker;
class VehicleController;
struct EventInfo_B;
struct EventInfo_I;
struct EventInfo_II;

/// The owner of a battle's bots. Every client keeps the list; the master fills the room, respawns the dead and takes
/// bots out again. See docs/bots.md.
class BotDispatcher : public Component {
public:
    static constexpr int DEFAULT_BOT_ID = 900; ///< The lowest.

    void Construct(Ref<IMessageBrokerGlobal> broker, Ref<MatchMaker> maker, Ref<UserVehicle::Factory> factory);

    static Ref<BotDispatcher> Instance() { return instance; }
    static bool HasInstance() { return bool(instance); }
    static bool IsBotId(int playerId) { return playerId >= DEFAULT_BOT_ID; }
    static int NextBotId();

    // Each bot has a layer of its own, so that its rays can pass through itself (BotLayers.cpp).
    static int BotsCommonMask();
    static int GetBotsLayerMaskForTeam(int teamId);

    /// 0 if all are taken.
    static int GetNewBotLayer();

    /// Whether that bot's brain runs on this client.
    static bool IsPlayerBot(int playerId) { return instance && instance->botDict.Contains(playerId); }

    /// The bot turns on its attacker.
    static void BotTakesDamage(int botId, int attackerId);

    void RegisterBotAI(const Ref<BotAI>& ai);
    void UnregisterBotAI(const Ref<BotAI>& ai);

    /// Creates one bot of a drawn kind.
    void CreateBotForCurrentProject();

    /// Only on the master. The bot stays in the lists until the end of the frame.
    void RemoveBot(int botPlayerId);
    /// With `withGenerationDelay`, its place is kept free until the next unit joins.
    void RemoveBot(Ref<VehicleController> bot, bool withGenerationDelay);

    bool PlayersIsDead() const { return playersIsDead; }

    /// How likely each kind is. The matchmaker sets it for the room's group.
    static inline OrderedMap<BotBehaviours, int> botTypePriorities;

private:
    class PopulationLock;
    using Team = std::vector<Ref<VehicleController>>;

    void OnWake() override { instance = this; }
    void OnStart() override;

    void BeginPopulation();
    Routine CheckIfBotsRequired(bool waitBeforeBotCreating);
    Routine BotEnterRoutine();
    Routine TeamBalance();
    static BotBehaviours SelectRandomBotType();
    void RefreshBotCounter() const;

    void RemoveUnnecessaryBots(int count);
    void RemoveUnnecessaryBots(int count, int teamId);
    bool RemoveWeakestBot(const Team& team);
    void UnregisterBot(int playerId);

    Routine RespawnBot(int playerId);
    Routine RespawnAllCauseMaster();

    void OnMainTankAppeared();
    void OnRoomBusyListTrimmed() { CheckIfBotsRequired(false); }
    void OnNewVehConnected(const EventInfo_I& joined);
    void OnVehLeftTheGame(const EventInfo_I& left);
    void OnNewPlayerConnected();
    void OnBotKilled(const EventInfo_II& kill);
    void OnIamMaster(const EventInfo_B& isCreator);
    void PlayersIsDeadCheckup();

    static inline Ref<BotDispatcher> instance;

    Ref<MatchMaker> matchMaker;
    Ref<UserVehicle::Factory> userVehicleFactory;
    BotNames tutorialBotNames;

    OrderedMap<int, Ref<BotAI>> botDict; ///< The brains that run on this client.
    OrderedMap<int, Ref<VehicleController>> allBots;
    std::array<Team, 2> teamBots;

    bool waitingForBotsInProgress = false; ///< A filling or a balancing owns the population.
    bool botGenerationDelayed = false;
    bool playersIsDead = false;
    float lastEnterTime = 0;
};
