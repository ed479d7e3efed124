/*
 * Keeps a battle's bot population between a least and a greatest number. CheckIfBotsRequired fills
 * up to the minimum at once or removes bots when places run out, BotEnterRoutine adds single bots
 * after random delays, and TeamBalance takes one from the larger team. These routines wait across
 * frames and take turns through waitingForBotsInProgress. Bots are created and removed on the
 * master, but join and leave events keep allBots and teamBots current on the other clients too, so
 * OnIamMaster can carry on from them when the role moves.
 */
#include "game/bots/BotDispatcher.h"

#include "engine/content/Fields.h"
#include "engine/realtime/Realtime.h"
#include "engine/realtime/wire/Protocol.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleController.h"
#include "game/bots/BotCreator.h"
#include "game/bots/brain/BotAI.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Chance.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/matchmaking/rooms/RoomKeys.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

REGISTER_COMPONENT(BotDispatcher);

namespace {

constexpr float PAUSE_BETWEEN_BOT_COUNT_CHECK = 0.1f;

bool IsBattleTutorial()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return profile && profile->IsBattleTutorial();
}

bool IsInBattle()
{
    return BattleController::Instance() && Realtime::IsConnectedAndReady();
}

bool IsTeamBattle()
{
    const Ref<BattleController> battle = BattleController::Instance();
    return battle && battle->IsTeamMode();
}

/// Places are kept for players who have lost their connection.
int FreePlaces()
{
    const int reserved = Realtime::Room().Get(RoomKeys::RESERVED_PLACES).Or(0);
    // The result can be negative. With room for 10, 7 units and 1 reserved place there are 2
    // places; with 10 units there are -1, and CheckIfBotsRequired removes one bot.
    return GameData::maxPlayers - CountOf(BattleController::allVehicles) - reserved;
}

float DrawEntryDelay()
{
    const int least = GameData::minBotEngageDelay;
    const int bound = GameData::maxBotEngageDelay;
    // Bounds that are equal or reversed give the least delay instead of an invalid range.
    return static_cast<float>(bound > least ? Random::Range(least, bound) : least);
}

} // namespace

/// Holds the population for one routine, however that ends.
class BotDispatcher::PopulationLock {
public:
    explicit PopulationLock(BotDispatcher& holder) : dispatcher(&holder) { holder.waitingForBotsInProgress = true; }
    // A copy would release the population in its own destructor while the first holder is still at
    // work.
    PopulationLock(const PopulationLock&) = delete;
    PopulationLock& operator=(const PopulationLock&) = delete;
    ~PopulationLock()
    {
        // A routine can outlast the dispatcher it belongs to, so the reference is tested before
        // the flag is cleared.
        if (dispatcher)
            dispatcher->waitingForBotsInProgress = false;
    }

private:
    Ref<BotDispatcher> dispatcher;
};

void BotDispatcher::Construct(Ref<IMessageBrokerGlobal> broker, Ref<MatchMaker> maker,
                              Ref<UserVehicle::Factory> factory)
{
    matchMaker = std::move(maker);
    userVehicleFactory = std::move(factory);
    // The population needs both the loaded texts and the player's tank, which can come in either
    // order. This subscription covers texts that load late, and OnMainTankAppeared covers those
    // already loaded.
    broker->Receive<AfterLocalizationLoadMessage>().Subscribe(BIND(BeginPopulation));
}

void BotDispatcher::OnStart()
{
    constexpr int LAST = Dispatcher::NORMAL_PRIORITY + 1;
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnBotKilled));
    // OnNewVehConnected finds the unit through BattleController and does nothing without it, so
    // other subscribers to the event go first.
    Dispatcher::Subscribe(EventId::TankJoinedBattle, BIND(OnNewVehConnected), LAST);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, BIND(OnVehLeftTheGame));
    Dispatcher::Subscribe(EventId::RoomBusyListTrimmed, BIND(OnRoomBusyListTrimmed));
    Dispatcher::Subscribe(EventId::NowImMaster, BIND(OnIamMaster), LAST);
    Dispatcher::Subscribe(EventId::NewPlayerConnected, BIND(OnNewPlayerConnected));
    Dispatcher::Subscribe(EventId::TankRespawned, BIND(PlayersIsDeadCheckup));
    Dispatcher::Subscribe(EventId::TankKilled, BIND(PlayersIsDeadCheckup));
}

int BotDispatcher::NextBotId()
{
    int next = DEFAULT_BOT_ID;
    for (const auto& [playerId, unit] : BattleController::allVehicles)
        next = std::max(next, WrappingAdd(playerId, 1));
    if (next < protocol::FIRST_VIEW_ID)
        return next;

    // Devices' view ids begin there, so a long battle of many bots goes back for the lowest free id. A battle holds
    // far fewer units than the range has ids.
    next = DEFAULT_BOT_ID;
    while (BattleController::allVehicles.Contains(next))
        ++next;
    return next;
}

void BotDispatcher::BotTakesDamage(int botId, int attackerId)
{
    if (const Ref<BotAI> brain = instance ? instance->botDict.GetOr(botId) : nullptr)
        brain->OnTakesDamage(attackerId);
    else
        Logger::Error(Format("Bot {0} has taken damage, but its brain is not registered", botId));
}

void BotDispatcher::RegisterBotAI(const Ref<BotAI>& ai)
{
    if (!ai)
        return Logger::Error("Trying to register NULL BotAI!");
    // If the id is already taken, the brain registered first stays and the new one is only
    // reported.
    if (const int id = ai->SlaveController()->PlayerId(); !botDict.TryAdd(id, ai))
        Logger::Error(Format("The brain of bot {0} is already registered", id));
}

void BotDispatcher::UnregisterBotAI(const Ref<BotAI>& ai)
{
    botDict.Remove(ai->SlaveController()->PlayerId());
}

void BotDispatcher::BeginPopulation()
{
    tutorialBotNames = BotNames::GetDummyNames();
    // Neither call needs a test for the master here, because both routines make it themselves.
    CheckIfBotsRequired(false);
    BotEnterRoutine();
}

/// Tops the room up to the least number of bots at once, or takes out those for whom there is no place.
Routine BotDispatcher::CheckIfBotsRequired(bool waitBeforeBotCreating)
{
    if (!BattleController::Instance() || !GameData::isBotsEnabled || IsBattleTutorial() || !Realtime::IsMaster())
        co_return;
    // Several callers can wait here. Nothing suspends between the end of this loop and the lock
    // below, so only one of them gets through and the rest see the flag set again.
    while (waitingForBotsInProgress) {
        co_await Seconds(PAUSE_BETWEEN_BOT_COUNT_CHECK);
        if (!IsInBattle())
            co_return;
    }
    // FreePlaces reads a missing property as 0, so bots could take reserved places if this ran
    // before the room has published the number.
    if (!Realtime::InRoom() || !Realtime::Room().Get(RoomKeys::RESERVED_PLACES).Is<int>())
        co_return;

    const PopulationLock lock(*this);
    const int freePlaces = FreePlaces();
    if (freePlaces < 0)
        co_return RemoveUnnecessaryBots(-freePlaces);
    // OnNewPlayerConnected sets this flag to keep a freed place for a newcomer, and the next unit
    // to join clears it. The lock is held meanwhile, so BotEnterRoutine and TeamBalance wait as
    // well.
    while (botGenerationDelayed) {
        co_await NextFrame();
        if (!IsInBattle())
            co_return;
    }
    const WireValue published = Realtime::Room().Get(RoomKeys::BOT_COUNT);
    if (!published.Is<int>())
        co_return;

    // With 5 free places, a minimum of 4 and 1 bot published, 3 are created. If more than the
    // minimum are present the number is negative, the loop does nothing and only the counter is
    // refreshed.
    const int count = std::min(freePlaces, GameData::minBotCount - published.As<int>());
    if (waitBeforeBotCreating)
        co_await NextFrame();
    for (int i = 0; i < count; ++i) {
        // One bot is created per physics step. The battle can end or the connection drop during
        // any of these waits, so both are tested before each creation.
        co_await PhysicsStep();
        if (!IsInBattle())
            co_return;
        CreateBotForCurrentProject();
    }
    RefreshBotCounter();
}

/// Lets further bots in one at a time, as players would come.
Routine BotDispatcher::BotEnterRoutine()
{
    // The wait lets a CheckIfBotsRequired started just before take the lock first.
    co_await PhysicsStep();
    if (IsBattleTutorial() || !GameData::isBotsEnabled)
        co_return;

    lastEnterTime = Time::Now();
    float delay = DrawEntryDelay();
    // The loop ends when this client loses the master's role, and OnIamMaster starts it on the
    // next master.
    while (Realtime::IsMaster()) {
        while (waitingForBotsInProgress)
            co_await Seconds(PAUSE_BETWEEN_BOT_COUNT_CHECK);

        const bool hasPlace = FreePlaces() > 0 && CountOf(allBots) < GameData::maxBotCount;
        // lastEnterTime is also set when a unit leaves, so a vacated place stays open for a full
        // delay before this routine fills it.
        if (GameData::isBotsEnabled && hasPlace && Time::Now() - lastEnterTime >= delay) {
            CreateBotForCurrentProject();
            RefreshBotCounter();
            lastEnterTime = Time::Now();
            delay = DrawEntryDelay();
        }
        co_await Seconds(1);
    }
}

Routine BotDispatcher::TeamBalance()
{
    do {
        while (waitingForBotsInProgress)
            co_await Seconds(PAUSE_BETWEEN_BOT_COUNT_CHECK);
        // The flag can be taken again during the physics step, hence the second test in the loop's
        // condition.
        co_await PhysicsStep();
    } while (waitingForBotsInProgress);
    // At the greatest number BotEnterRoutine adds no more bots, so teams could stay uneven.
    // Removing one reopens a place, and the next bot's team is chosen afresh.
    if (!BattleController::MyData() || CountOf(allBots) != GameData::maxBotCount)
        co_return;

    // The two teams are weighed against each other, not against the player's: he may have no team yet, and a unit
    // of no team is on neither side.
    const PopulationLock lock(*this);
    std::array<int, 2> members = {};
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        if (unit && HasIndex(members, unit->TeamId()))
            ++members[unit->TeamId()];
    }
    // One call removes at most one bot: 5 against 3 becomes 4 against 3.
    if (members[0] != members[1])
        RemoveUnnecessaryBots(1, members[0] > members[1] ? 0 : 1);
}

BotBehaviours BotDispatcher::SelectRandomBotType()
{
    return MiscToolsCommon::GetRandomFromSeveral(botTypePriorities.Values(), botTypePriorities.Keys()).front();
}

void BotDispatcher::CreateBotForCurrentProject()
{
    // The master's role can have moved on while a routine waited.
    if (!ProfileInfo::Instance() || !Realtime::IsMaster())
        return;

    const bool isTutorial = IsBattleTutorial();
    const Ref<VehicleController> me = BattleController::MyVehicle();
    BotCreator creator(*matchMaker, *userVehicleFactory,
                       isTutorial ? tutorialBotNames : Http::Manager::BattleServer()->botNames, isTutorial);
    // Bots go without decals and camouflage only when the player's own vehicle is known and marked
    // as a newbie's.
    creator.CreateBot(isTutorial ? BotBehaviours::Tutorial : SelectRandomBotType(), !me || !me->data->newbie);
}

void BotDispatcher::RefreshBotCounter() const
{
    // The room keeps the number, so CheckIfBotsRequired on a later master can read it.
    if (Realtime::IsMaster() && Realtime::InRoom() && !BattleController::IsBattleFinished())
        Realtime::Room().Set({{RoomKeys::BOT_COUNT, CountOf(botDict)}});
}

void BotDispatcher::RemoveBot(int botPlayerId)
{
    if (const Ref<VehicleController> bot = allBots.GetOr(botPlayerId))
        RemoveBot(bot, false);
}

void BotDispatcher::RemoveBot(Ref<VehicleController> bot, bool withGenerationDelay)
{
    if (!Realtime::IsMaster())
        return;
    if (!bot->IsBot())
        return Logger::Error("Trying to remove player as a bot! Cancelled.");

    // A call with false leaves a delay that is already in force untouched.
    botGenerationDelayed |= withGenerationDelay;
    Properties erased;
    for (const StatisticKey key : {StatisticKey::Health, StatisticKey::Deaths, StatisticKey::Kills, StatisticKey::Score,
                                   StatisticKey::Existance})
        erased[bot->GetStringKey(key)] = nullptr;
    Dispatcher::Send(EventId::DestroyBotRelatedObjects, EventInfo_I(bot->PlayerId()));
    Realtime::Room().Set(erased);
    bot->NetworkView()->DestroyEverywhere();
}

void BotDispatcher::RemoveUnnecessaryBots(int count)
{
    if (!Realtime::IsMaster())
        return;
    for (int i = 0; i < count; ++i) {
        // The team with more bots gives one up, and the first list does so when they are equal.
        // The loop ends early when that list has no bot left.
        if (!RemoveWeakestBot(teamBots[teamBots[1].size() > teamBots[0].size() ? 1 : 0]))
            return;
    }
    RefreshBotCounter();
}

void BotDispatcher::RemoveUnnecessaryBots(int count, int teamId)
{
    while (count-- > 0 && RemoveWeakestBot(ItemAt(teamBots, teamId))) {
    }
    RefreshBotCounter();
}

bool BotDispatcher::RemoveWeakestBot(const Team& team)
{
    Ref<VehicleController> weakest;
    for (const Ref<VehicleController>& bot : team) {
        // The strict comparison keeps the earliest of several bots with the same score. Entries
        // whose unit is gone are passed over.
        if (bot && (!weakest || bot->Statistics()->score < weakest->Statistics()->score))
            weakest = bot;
    }
    if (!weakest)
        return false;

    weakest->Explode();
    RemoveBot(weakest, false);
    return true;
}

void BotDispatcher::UnregisterBot(int playerId)
{
    // The unit must be looked up before its id is removed, because the team lists are searched by
    // unit. Dead references are cleared from them in the same pass.
    const Ref<VehicleController> bot = allBots.GetOr(playerId);
    botDict.Remove(playerId);
    allBots.Remove(playerId);
    for (Team& team : teamBots)
        std::erase_if(team, [&](const Ref<VehicleController>& member) { return !member || member == bot; });
}

Routine BotDispatcher::RespawnBot(int playerId)
{
    // By the unit and not by the id, which a newcomer may have inherited by then.
    const Ref<VehicleController> bot = BattleController::FindVehicle(playerId);
    co_await Seconds(static_cast<float>(GameData::respawnTime));
    // After the wait the unit may be gone, or another routine may have respawned it: OnBotKilled
    // and RespawnAllCauseMaster can both have started one for the same bot.
    if (bot && bot->IsDead())
        bot->MakeRespawn(false, true, false);
}

Routine BotDispatcher::RespawnAllCauseMaster()
{
    co_await NextFrame();
    // This is a copy, since bots can join and leave allBots during the waits below. For the same
    // reason each one is tested again before its turn.
    Team dead = allBots.Values();
    std::erase_if(dead, [](const Ref<VehicleController>& bot) { return !bot || bot->IsAlive(); });
    for (const Ref<VehicleController>& bot : dead) {
        if (bot && bot->IsDead()) {
            // The respawn runs beside this loop, so the pause below only spaces out the starts and
            // the bots do not all return together.
            RespawnBot(bot->PlayerId());
            co_await Seconds(static_cast<float>(Random::Range(2, 10)));
        }
    }
}

void BotDispatcher::OnMainTankAppeared()
{
    if (Realtime::IsMaster() && Localizer::Loaded())
        BeginPopulation();
}

void BotDispatcher::OnNewVehConnected(const EventInfo_I& joined)
{
    const Ref<VehicleController> unit = BattleController::FindVehicle(joined.int1);
    if (!unit)
        return;
    if (unit->IsBot()) {
        // Any team id but 1 goes to the first list, including that of a bot without a team.
        teamBots[unit->TeamId() == 1 ? 1 : 0].push_back(unit);
        allBots.Set(joined.int1, unit);
    }
    if (!Realtime::IsMaster())
        return;

    botGenerationDelayed = false;
    if (unit->IsBot() || !unit->IsMine())
        CheckIfBotsRequired(true);
}

void BotDispatcher::OnVehLeftTheGame(const EventInfo_I& left)
{
    if (!IsInBattle())
        return;
    // Every client drops the unit from its lists, and the master does so before it publishes the
    // new count.
    UnregisterBot(left.int1);
    if (!Realtime::IsMaster())
        return;

    lastEnterTime = Time::Now();
    if (IsBotId(left.int1))
        RefreshBotCounter();
    CheckIfBotsRequired(true);
    if (IsTeamBattle())
        TeamBalance();
}

void BotDispatcher::OnNewPlayerConnected()
{
    const bool isFull = CountOf(BattleController::allVehicles) >= GameData::maxPlayers;
    if (Realtime::IsMaster() && GameData::IsMode(GameMode::Deathmatch) && isFull && !botDict.empty()) {
        RemoveUnnecessaryBots(1);
        // The place just freed is meant for the player who is connecting, and this keeps
        // CheckIfBotsRequired from filling it with a new bot.
        botGenerationDelayed = true;
    }
}

void BotDispatcher::OnBotKilled(const EventInfo_II& kill)
{
    if (!IsBattleTutorial() && botDict.Contains(kill.int1))
        RespawnBot(kill.int1);
}

void BotDispatcher::OnIamMaster(const EventInfo_B& isCreator)
{
    for (const Ref<VehicleController>& unit : BattleController::allVehicles.Values()) {
        if (const Ref<BotAI> brain = unit ? unit->Object().Get<BotAI>() : nullptr) {
            unit->TurnOffInvulnerabilty();
            // Only a master who takes over has brains to switch on. For the room's creator the
            // population starts through BeginPopulation, so the work below is skipped.
            if (!isCreator.bool1)
                brain->SetEnabled(true);
        }
    }
    if (isCreator.bool1)
        return;

    CheckIfBotsRequired(false);
    BotEnterRoutine();
    // Respawns pending on the former master do not carry over, so bots that are dead at the
    // handover get new ones here.
    RespawnAllCauseMaster();
    if (IsTeamBattle())
        TeamBalance();
}

void BotDispatcher::PlayersIsDeadCheckup()
{
    // The result is also true when there is no human in the battle at all.
    playersIsDead = std::ranges::none_of(BattleController::allVehicles, [](const auto& entry) {
        return entry.second && !entry.second->IsBot() && !entry.second->IsDead();
    });
}
