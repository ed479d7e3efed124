/*
 * Carries one battle's traffic with the game server, from the start request to the result.
 * StartBattle sends at once, and TakeStartAnswer stores the battle's id, without which no event
 * leaves. The event methods go through DoRequest, which only appends to a queue; OnUpdate sends
 * that queue in batches, one at a time. EndBattle queues the final report, and Finish passes the
 * outcome to its callback. PrepareToBattle must come before StartBattle, as it clears the queue
 * and changes battleNumber, by which late answers are recognised.
 */
#include "game/server/reports/BattleServer.h"

#include "engine/content/Fields.h"
#include "engine/realtime/Realtime.h"
#include "engine/value/Json.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameManager.h"
#include "game/battle/map/MoveStatistic.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/battle_ui/top_panel/ScoreCounter.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/logging/Log.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/ControllerUsage.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"
#include "game/units/core/VehicleController.h"

#include <fmt/format.h>

namespace Http {
namespace {

// Serves both as the path of the last event and as the text by which SendBatch finds that event in
// the queue, so no other event's path may contain it.
constexpr std::string_view FINAL_REPORT = "/battle/end";

/// Each is reported under its own name with a small first letter.
constexpr std::string_view REPORTED_COUNTERS[] = {"Shoots",
                                                  "Hits",
                                                  "TakenHits",
                                                  "GivenDamage",
                                                  "TakenDamage",
                                                  "GivenDamageGrenade",
                                                  "TakenDamageGrenade",
                                                  "GivenDamageLandmine",
                                                  "TakenDamageLandmine",
                                                  "TakenHitsGrenade",
                                                  "TakenHitsLandmine",
                                                  "TakenHitsTurret",
                                                  "TakenHitsMelee",
                                                  "TakenDamageMelee",
                                                  "GivenDamageTurret",
                                                  "TakenDamageTurret",
                                                  "GivenDamageTurretDrone",
                                                  "TakenDamageTurretDrone",
                                                  "GivenDamageExplosiveDrone",
                                                  "TakenDamageExplosiveDrone"};

std::int64_t BattleCount(std::string_view name)
{
    return BattleStatisticsManager::BattleStats().at(std::string(name));
}

// Totals so far, not changes since the last event. Without a vehicle of the player's own, the
// odometer falls back on the recorded mileage and clientArmor is left out.
Value RunningStatistics()
{
    const Ref<VehicleController> unit = BattleController::MyVehicle();
    Value stats = ValueDictionary{{"odometer", unit ? unit->Odometer() : static_cast<float>(BattleCount("Mileage"))}};
    for (const std::string_view name : REPORTED_COUNTERS) {
        // The counter's name becomes the key by lowering its first letter: "TakenHits" is reported
        // as "takenHits".
        std::string key(name);
        key[0] = static_cast<char>(std::tolower(key[0]));
        stats.Set(key, BattleCount(name));
    }
    if (unit)
        stats.Set("clientArmor", unit->Armor());
    if (MoveStatistic::GetInstance().IsEnabled())
        stats.Set("positionMarks", MoveStatistic::GetInstance().TakeMarksAsJson());
    return stats;
}

// A property the room lacks gives an empty Value instead of 0, so the report can tell the two
// apart.
Value NumberOf(const RealtimeRoom& room, std::string_view property)
{
    const WireValue value = room.Get(property);
    return value.IsNull() ? Value() : Value(value.As<int>());
}

Value DescribeRoom(const RealtimeRoom& room)
{
    return ValueDictionary{{"name", room.Name()},
                           {"maxPlayers", room.MaxPlayers()},
                           {"isOpen", room.IsOpen()},
                           {"isVisible", room.IsVisible()},
                           {"summary", room.Summary()}};
}

Value DescribePlayer(const BattleServer::Parameters& parameters)
{
    const ProfileInfo& profile = *ProfileInfo::Instance();
    return ValueDictionary{{"teamId", GameManager::MatchedTeam()},
                           {"isVip", profile.IsPlayerVIP()},
                           {"isNewbie", profile.IsNewbie()},
                           {"level", profile.Level()},
                           {"armor", parameters.at(UnitParameter::Armor)},
                           {"damage", parameters.at(UnitParameter::Damage)},
                           {"rof", parameters.at(UnitParameter::RoF)},
                           {"speed", parameters.at(UnitParameter::Speed)},
                           {"magazine", parameters.at(UnitParameter::Magazine)},
                           {"reloadTime", parameters.at(UnitParameter::ReloadTime)}};
}

Value DescribeConsumables(const OrderedMap<int, int>& consumables)
{
    Value counts = Value::NewDictionary();
    for (const auto& [id, count] : consumables)
        counts.Set(std::to_string(id), count);
    return counts;
}

// Overwrites the caller's objects in place. Magazine is reported by DescribePlayer but not read
// back, so it keeps the caller's value.
void TakeServersUnit(const JsonPrefs& tank, VehicleUpgrades& unit, BattleServer::Parameters& parameters)
{
    for (const UnitParameter parameter : {UnitParameter::Armor, UnitParameter::Damage, UnitParameter::RoF,
                                          UnitParameter::Speed, UnitParameter::ReloadTime})
        parameters[parameter] = tank.ValueFloat(fmt::format("parameters/{}", parameter));

    unit.camouflageId = tank.ValueInt("info/camouflageId");
    unit.decalId = tank.ValueInt("info/decalId");
    for (const ModuleType module :
         {ModuleType::Armor, ModuleType::Cannon, ModuleType::Engine, ModuleType::Reloader, ModuleType::Tracks})
        unit.SetModuleLevel(module, tank.ValueInt(fmt::format("info/moduleLevels/{}", module)));
}

Value GoldPrice(int gold)
{
    return Price(gold, PriceCurrency::Gold).ToDictionary();
}

bool IsTutorial()
{
    return ProfileInfo::Instance()->IsBattleTutorial();
}

} // namespace

REGISTER_COMPONENT(BattleServer);

BattleServer::BattleServer() : controllers(std::make_unique<ControllerUsage>()) {}
// Defined here because the header only forward-declares ControllerUsage, and unique_ptr needs the
// complete type to delete it.
BattleServer::~BattleServer() = default;

void BattleServer::OnStart()
{
    Dispatcher::Subscribe(EventId::ItemTaken, BIND(OnItemTaken));
}

void BattleServer::OnDestroy()
{
    GameData::SetInBattle(false);
}

// ForgetBattle also runs when the server has closed a battle, and then the options, result and
// quest stay readable; only a new battle resets them.
void BattleServer::PrepareToBattle()
{
    ForgetBattle();
    options = {};
    result = {};
    quest = nullptr;
}

void BattleServer::ForgetBattle()
{
    // Answers still under way captured the old number, so their handlers will see that they are
    // late.
    ++battleNumber;
    events.clear();
    eventsCounter = 0;
    // A late answer returns before it clears this flag, so it must be cleared here, or the next
    // battle could never send a batch.
    isSendingActive = false;
    isWaitingForBattleEnd = false;
    onFinished = {};
    battleId.Set(NO_BATTLE);
    MoveStatistic::GetInstance().ForgetMarks();
}

void BattleServer::StartBattle(const RealtimeRoom& room, std::shared_ptr<VehicleUpgrades> unit,
                               std::shared_ptr<Parameters> parameters, const OrderedMap<int, int>& consumables,
                               bool isCreateRoom, bool roomWasFulled, Delegate<bool> started)
{
    // A room that was already full starts the battle with this request: timeStarted is 0 and
    // StartTimer later does nothing. Otherwise timeStarted is -1 and the first StartTimer call
    // reports the beginning.
    isBattleBegin = roomWasFulled;
    const Value mapId = NumberOf(room, "mp");
    const Value report = ValueDictionary{{"tank", unit->ToDictionary()},
                                         {"room", DescribeRoom(room)},
                                         {"map", EnumName(static_cast<GameManager::MapId>(mapId.IntOr(0)))},
                                         {"mapId", mapId},
                                         {"player", DescribePlayer(*parameters)},
                                         {"level", NumberOf(room, "lv")},
                                         {"mode", NumberOf(room, "gm")},
                                         {"fuel", ProfileInfo::Instance()->fuelRequired},
                                         {"realtimeVersion", Realtime::ClientVersion()},
                                         {"protocolVersion", Realtime::Settings().appVersion},
                                         {"isCreateRoom", isCreateRoom},
                                         {"consumablesInBattle", DescribeConsumables(consumables)},
                                         {"timeStarted", roomWasFulled ? 0 : -1},
                                         {"ping", Realtime::RoundTripTime()}};

    // The copies of the shared pointers keep unit and parameters alive until the answer arrives,
    // and number remembers which battle asked. A late answer reports failure to its own caller but
    // leaves the in-battle flag alone, since that may by now belong to another battle.
    const auto onAnswer = [=, this, number = battleNumber](bool succeeded, const Response& answer) {
        if (number != battleNumber)
            return started(false);
        if (succeeded)
            TakeStartAnswer(answer, *unit, *parameters);
        else
            GameData::SetInBattle(false);
        started(succeeded);
    };
    // Set before the request goes out, so ProfileSaver already refuses saves while the answer is
    // awaited; a failed start clears it again.
    GameData::SetInBattle(true);
    SendForResult("/battle/start", {{"timestamp", Manager::Timestamp()}, {"json", Json::Write(report)}},
                  {this, onAnswer});
}

void BattleServer::TakeStartAnswer(const Response& answer, VehicleUpgrades& unit, Parameters& parameters)
{
    const Value& data = answer.Data();
    // An answer without an id leaves NO_BATTLE, and then OnUpdate sends nothing and EndBattle
    // merely clears the in-battle flag.
    battleId.Set(data["battleId"].IntOr(NO_BATTLE));
    if (data.Has("tank"))
        TakeServersUnit(JsonPrefs(data["tank"]), unit, parameters);
    if (data.Has("options"))
        options = {true, BonusDispatcher::FromAnswer(JsonPrefs(data["options"]["BonusDispatcher"]))};
    botNames = BotNames(data);
    controllers->Start();
    // Events queued while the start was unanswered had no battle id to go with; they leave in the
    // first batch, sendEventsSeconds from now.
    secondsToNextBatch = sendEventsSeconds;
}

void BattleServer::StartTimer(int secondsFromStart)
{
    // The exchange lets only the first call through, so the beginning is reported at most once a
    // battle.
    if (!std::exchange(isBattleBegin, true))
        DoRequest("/battle/begin", {{"timeStarted", secondsFromStart}});
}

void BattleServer::Kill(int victimId, int experience)
{
    // Kills, assists and taken items are left out in the tutorial, whereas deaths, reloads and
    // used consumables are queued there too.
    if (!IsTutorial())
        DoRequest("/battle/kill", {{"victimId", victimId}, {"experience", experience}});
}

void BattleServer::AssistKill(int allHealth, int givenAssistDamage, int experience, int victimId)
{
    if (IsTutorial())
        return;
    DoRequest("/battle/assistKill", {{"allHealth", allHealth},
                                     {"givenAssistDamage", givenAssistDamage},
                                     {"experience", experience},
                                     {"victimId", victimId}});
}

void BattleServer::Death(int killerId)
{
    DoRequest("/battle/death", {{"killerId", killerId}});
}

void BattleServer::UseConsumable(int consumableId)
{
    DoRequest("/battle/useConsumable", {{"consumableId", consumableId}});
}

void BattleServer::Reload(float reloadTime)
{
    DoRequest("/battle/reload", {{"reloadTime", reloadTime}});
}

void BattleServer::BuyRespawnBonus(BonusType type, int gold)
{
    DoRequest("/battle/buyBonus", {{"type", EnumName(type)}, {"price", GoldPrice(gold)}});
}

void BattleServer::BuyGameProlongation(int gold)
{
    DoRequest("/battle/buyProlongation", {{"duration", GameData::ProlongTimeAddition()}, {"price", GoldPrice(gold)}});
}

void BattleServer::BuyHastenRespawn()
{
    DoRequest("/battle/buyHastenRespawn");
}

void BattleServer::ReL()
{
    DoRequest("/battle/forceRespawn");
}

void BattleServer::OnItemTaken(const EventInfo_III& item)
{
    // The event carries the bonus type in int1, the amount in int2 and the taker's id in int3.
    // Items taken by other players are ignored here.
    const int takerId = item.int3;
    if (takerId == BattleController::MyPlayerId() && !IsTutorial())
        DoRequest("/battle/takeItem", {{"item", EnumName(static_cast<BonusType>(item.int1))}, {"amount", item.int2}});
}

void BattleServer::EndBattle(std::string disconnectCause, Delegate<bool> finished)
{
    // The server knows of no battle, so there is nothing to report and finished is dropped.
    if (battleId.Get() < 1)
        return GameData::SetInBattle(false);
    // A second call while the end is awaited, or after it, must not queue another final report or
    // replace the first caller's callback.
    if (!GameData::InBattle() || isWaitingForBattleEnd)
        return;

    ValueDictionary report{{"place", StatTable::MyVehicleRank()},
                           {"isProperBattleEnd", BattleCount("ProperEndBattle")},
                           {"isPhotonDisconnect", BattleCount("PhotonDisconnect")},
                           {"isEnoughPlayers", StatTable::IsEnoughPlayers()},
                           {"disconnectCause", disconnectCause},
                           {"controllerStats", controllers->Stop()}};
    if (GameData::IsTeamMode()) {
        report["myTeamScore"] = ScoreCounter::FriendTeamScore();
        report["enemyTeamScore"] = ScoreCounter::EnemyTeamScore();
    }

    isWaitingForBattleEnd = true;
    // A negative time makes the next OnUpdate send at once, or as soon as the batch in flight is
    // answered.
    secondsToNextBatch = -1;
    retriesLeft = sendEventsRetryCount;
    onFinished = std::move(finished);
    DoRequest(FINAL_REPORT, std::move(report));
    // Comes after DoRequest, whose statistics include the position marks only while these are
    // enabled.
    MoveStatistic::GetInstance().Disable();
}

// Sends nothing itself. The event is written out as JSON immediately, so its statistics, ping and
// times are those of the moment it happened, however long it waits or however often it is resent.
// The path travels inside the event because all events share one address, and eventId numbers them
// from 0 in each battle.
void BattleServer::DoRequest(std::string_view path, ValueDictionary event)
{
    event["stats"] = RunningStatistics();
    event["ping"] = Realtime::RoundTripTime();
    event["timestamp"] = Manager::Timestamp();
    // Once the battle is over its clock is not consulted, and both times are reported as 0.
    const bool hasClock = !BattleController::BattleIsOver();
    event["timeInBattle"] = hasClock ? ToInt(BattleController::TimeInBattleLocal()) : 0;
    event["timeInBattlePhoton"] = hasClock ? ToInt(BattleController::TimeInBattlePhoton()) : 0;
    event["path"] = path;
    event["eventId"] = eventsCounter++;
    events.push_back(Json::Write(std::move(event)));
}

void BattleServer::OnUpdate()
{
    if (battleId.Get() < 1)
        return;
    secondsToNextBatch -= Time::UncappedDelta();
    // Only one batch may be in flight: acceptance removes events from the front of the queue by
    // count, which is right only if nothing else has removed any meanwhile.
    if (secondsToNextBatch < 0 && !isSendingActive && !events.empty() && GameData::InBattle())
        SendBatch();
}

void BattleServer::SendBatch()
{
    // The whole queue is copied into the batch and stays queued until accepted, so a failed batch
    // is sent again, with the same event ids and whatever has been added since.
    WebForm batch{{"timestamp", Manager::Timestamp()}, {"battleId", battleId.Get()}};
    bool holdsFinalReport = false;
    for (const std::string& event : events) {
        batch.Add("events[]", event);
        holdsFinalReport |= event.find(FINAL_REPORT) != std::string::npos;
    }

    // The count is captured because events can join during the request. If 3 were sent and 2 more
    // came, acceptance erases the first 3 and keeps the 2.
    const auto onAnswer = [=, this, number = battleNumber, count = events.size()](bool accepted,
                                                                                  const Response& answer) {
        // Checked before isSendingActive is touched, as that flag may already stand for a batch of
        // the present battle.
        if (number != battleNumber)
            return;
        isSendingActive = false;
        if (accepted)
            OnBatchAccepted(answer, count, holdsFinalReport);
        else
            HandleBattleEventSendingError(answer, holdsFinalReport);
    };
    isSendingActive = true;
    SendForResult("/battle/events", std::move(batch), {this, onAnswer});
}

void BattleServer::OnBatchAccepted(const Response& answer, size_t count, bool heldFinalReport)
{
    // Once the end is awaited the time stays negative, so a final report that missed this batch
    // goes out on the next update.
    if (!isWaitingForBattleEnd)
        secondsToNextBatch = sendEventsSeconds;
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(count));
    // Only the answer to a batch with the final report holds the battle's result.
    if (!heldFinalReport)
        return;
    // The loading scene waits for the end, so a faulty result must not keep it from coming.
    Guarded(this, [&] { result.Read(answer.Prefs()); });
    Finish(true);
}

void BattleServer::HandleBattleEventSendingError(const Response& answer, bool heldFinalReport)
{
    // The server will take no more events for this battle, so the queue is dropped rather than
    // retried. The state is reset and the signal fired before the throw, which ends the handler.
    // ForgetBattle also discards onFinished, so whoever waits for the end has to listen for the
    // signal.
    if (answer.ServerError() == Error::BATTLE_CLOSED || answer.ServerError() == Error::BATTLE_NOT_FOUND) {
        ForgetBattle();
        GameData::SetInBattle(false);
        SignalManager::Bus()->Fire<SignalResponseBattleClosed>();
        throw std::runtime_error(fmt::format("Battle ended. Server error: {}", answer.ServerError()));
    }

    // During play a failed batch is retried after sendEventsRetrySeconds, without limit. At the
    // end the time is already negative, so retries follow on the next update, and only failures of
    // a batch with the final report are counted: from 3, the first three leave 2, 1 and 0, and the
    // fourth gives up.
    if (!isWaitingForBattleEnd) {
        secondsToNextBatch = sendEventsRetrySeconds;
    } else if (heldFinalReport && --retriesLeft < 0) {
        events.clear();
        Log::Error("Battle result load failed!", true);
        Finish(false);
    }
}

void BattleServer::Finish(bool succeeded)
{
    // Both flags are cleared before the callback, so it sees the battle as over. The battle's id
    // remains until the next PrepareToBattle; the cleared in-battle flag is what stops further
    // batches.
    GameData::SetInBattle(false);
    isWaitingForBattleEnd = false;
    // Emptied before the call, so a callback set from within it is not wiped out afterwards.
    std::exchange(onFinished, {})(succeeded);
}

} // namespace Http
