/*
 * Runs a battle's bonuses in answer to the events it subscribes to on waking. Gaining the master
 * role clears leftovers and starts a routine that tops up the map's bonuses at intervals. Kills
 * make drops, and a touch leads the master to mark the item as taken, tell the taker and destroy
 * it everywhere. The next refresh time and the map bonus count are kept in the room's properties,
 * so that a new master can carry on from them.
 */
#include "game/battle/bonuses/BonusDispatcher.h"

#include "engine/base/LocalZone.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameManager.h"
#include "game/battle/StaticContainer.h"
#include "game/battle/bonuses/BonusItem.h"
#include "game/battle/bonuses/BonusPoints.h"
#include "game/battle/bonuses/GoldRush.h"
#include "game/bots/BotDispatcher.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/Chance.h"
#include "game/core/tools/NumberTools.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

REGISTER_COMPONENT(BonusDispatcher);

namespace {

constexpr const char* NEXT_REFRESH_KEY = "nbr";
constexpr const char* BONUS_COUNT_KEY = "bc";
constexpr float MAX_BONUS_REFRESH_INTERVAL = 2147483648.f;
constexpr int SILVER_STEP = 20;
constexpr int EXPERIENCE_STEP = 5;
constexpr float DROP_LIFT = 0.5f;
/// Silver has a stream of the program's seed to itself, so that one seed gives a run the same drops whatever else was
/// drawn before them.
constexpr std::uint64_t SILVER_STREAM = 0x73696C766572;
constexpr Vector3 OFF_THE_MAP{10000, 10000, 10000};

const Http::BonusDispatcher& BattleOptions()
{
    return Http::Manager::BattleServer()->options.bonusDispatcher;
}

bool IsTutorial()
{
    return ProfileInfo::Instance()->IsBattleTutorial();
}

void CreateBonus(std::string_view name, Vector3 position, const BonusInfo& info)
{
    // The info travels as the networked object's creation data, so amount, owner and appearance
    // time are fixed before the object is made.
    NetworkedObject::CreateForRoom(fmt::format("{}/{}", GameManager::CurrentResourcesFolder(), name), position,
                                   NO_ROTATION, {WireValue(std::make_shared<BonusInfo>(info))});
}

int GroupDelta(const VehicleController& victim, const VehicleController& attacker)
{
    // Positive if the victim's group is the higher: a victim of group 5 and an attacker of group 3
    // give 2.
    return victim.VehicleGroup() - attacker.VehicleGroup();
}

/// Gold gets rarer as the attacker's level rises.
BonusType DrawKillBonus(const VehicleController& attacker)
{
    const BonusChances& chances = GameData::BonusChancesData();
    const double level = attacker.data->playerLevel;
    // The weight falls with the square of the level. With a goldChance of 100 and a goldChanceMin
    // of 10, level 5 leaves 75, and level 10 would leave 0 but gets the floor of 10.
    const int gold = ToInt(std::max<double>(chances.goldChance - level * level, chances.goldChanceMin));
    constexpr BonusType KINDS[] = {BonusType::Gold, BonusType::Silver, BonusType::Experience};
    // The weights must stand in the order of KINDS, because the index drawn from them picks the
    // kind.
    return KINDS[MiscToolsCommon::GetRandomIndex({gold, chances.silverChance, chances.experienceChance})];
}

} // namespace

void BonusDispatcher::OnWake()
{
    if (instance)
        Logger::Error("There are more than one BonusDispatcher on the scene");
    // A second dispatcher is reported, yet it still replaces the first as the instance.
    instance = this;

    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnTankKilled));
    Dispatcher::Subscribe(EventId::TryingTakeItem, BIND(OnItemTakenTry));
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    Dispatcher::Subscribe(EventId::NowImMaster, BIND(OnImMaster));
    Dispatcher::Subscribe(EventId::TroubleDisconnect, BIND(OnDisconnect));
}

void BonusDispatcher::RegisterBonusItem(const Ref<BonusItem>& item)
{
    if (instance)
        instance->BonusItems.push_back(item);
}

void BonusDispatcher::UnRegisterBonusItem(const Ref<BonusItem>& item)
{
    if (instance)
        std::erase(instance->BonusItems, item);
}

void BonusDispatcher::OnMainTankAppeared()
{
    if (Realtime::IsMaster())
        return;

    // If this client becomes master later, CleanRoom destroys the items that are still marked, and
    // OnItemTakenTry grants none of them.
    for (const Ref<BonusItem>& item : BonusItems)
        item->SetIsTaken(true);
}

void BonusDispatcher::OnImMaster(const EventInfo_B& isCreator)
{
    if (Device::IsDevelopmentBuild()) {
        Logger::Error(fmt::format("I'm MASTER! at time {}, network time {}",
                                  LocalZone::FromUtc(GameData::CorrectedDateTime()).ToString("HH:mm:ss yyyy-MM-dd"),
                                  Realtime::NetworkTime()));
    }

    CleanRoom(true);
    for (const char* name :
         {"Bonus_Gold", "Bonus_Silver", "Bonus_Experience", "Bonus_Health", "Bonus_Fuel", "Bonus_Reload"})
        CashedThisBonus(name);

    // The role can come to the same client again, and stopping the earlier routine keeps two
    // refresh loops from running side by side.
    refresh.Stop();
    refresh = CheckRoomBonuses(isCreator.bool1);
}

void BonusDispatcher::CleanRoom(bool withDestroying)
{
    for (const Ref<BonusItem>& item : BonusItems) {
        // Taken items go in either case. With `withDestroying`, kill drops from before this
        // client's time go too, while untaken map bonuses stay.
        if (item->IsTaken() || (withDestroying && !item->IsMapBonus() && item->AppearedBeforeMe()))
            item->DestroyEverywhere();
    }
}

void BonusDispatcher::CashedThisBonus(std::string_view name)
{
    // It finds no ground there and goes again, but its template stays loaded.
    CreateBonus(name, OFF_THE_MAP, {.appearanceTime = Realtime::NetworkTime()});
}

int BonusDispatcher::MapBonusCount()
{
    // A room that has no count yet reads as 0.
    return Realtime::Room().Get(BONUS_COUNT_KEY).Or(0);
}

void BonusDispatcher::SetMapBonusCount(int count)
{
    Realtime::Room().Set({{BONUS_COUNT_KEY, count}});
}

void BonusDispatcher::SetChances()
{
    const Http::BonusDispatcher& options = BattleOptions();
    // Names and chances are matched by index, so a new bonus must be put at the same place in both
    // lists.
    mapBonusNames = {"Bonus_Health",  "Bonus_Fuel",     "Bonus_Attack", "Bonus_Reload",
                     "Bonus_Speedup", "Bonus_Landmine", "Bonus_Missile"};
    mapBonusChances = {options.healthBonusChance, options.fuelBonusChance,    options.attackBonusChance,
                       options.reloadBonusChance, options.speedupBonusChance, options.landmineBonusChance,
                       options.missileBonusChance};
}

bool BonusDispatcher::CheckPlayersAmount()
{
    if (CountOf(BattleController::allVehicles) < GameData::BonusChancesData().minPlayersForSpawn)
        return false;

    std::string firstClan;
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        if (!unit)
            continue;

        const std::string& clan = unit->data->clanName;
        // One unit without a clan is enough for true, and so are two different clans: A, A, B
        // gives true at the third unit, while A, A, A runs through to false.
        if (clan.empty() || (!firstClan.empty() && clan != firstClan))
            return true;
        firstClan = clan;
    }
    return false;
}

Routine BonusDispatcher::CheckRoomBonuses(bool iAmCreator)
{
    // The chances, the interval and the wanted number come from the battle options, so the routine
    // waits for them. Losing the role also ends the wait, hence the second check of it below.
    while (!GameManager::BattleOptionsReceived() && Realtime::IsMaster() && !IsTutorial())
        co_await NextFrame();

    // The chances are read once and kept, so a later run of this routine uses the same ones.
    if (mapBonusChances.empty())
        SetChances();
    if (!Realtime::IsMaster())
        co_return;

    // The creator makes the first refresh due at once. A later master takes over the stored time,
    // and starts from now if there is none.
    if (iAmCreator)
        Realtime::Room().Set({{NEXT_REFRESH_KEY, Realtime::NetworkTime()}});
    double nextRefresh = Realtime::Room().Get(NEXT_REFRESH_KEY).Or(Realtime::NetworkTime());

    do {
        while (Realtime::NetworkTime() < nextRefresh)
            co_await Seconds(1);
        // The wait above can outlast the stay in the room, and what follows writes to the room.
        if (!Realtime::InRoom())
            co_return;

        if (CheckPlayersAmount() || IsTutorial())
            TopUpMapBonuses();
        // The step is taken from the planned time and not from the present one, so delays from
        // polling don't add up: with a refresh due at 100 and an interval of 30, the next is due
        // at 130 even if the loop woke at 100.8.
        nextRefresh +=
            std::clamp(BattleOptions().bonusRefreshInterval, MIN_BONUS_REFRESH_INTERVAL, MAX_BONUS_REFRESH_INTERVAL);
        // Stored in the room at every round, so that an heir to the role keeps the schedule.
        Realtime::Room().Set({{NEXT_REFRESH_KEY, nextRefresh}});
        // Leaves a second between rounds even when the next refresh is already overdue.
        co_await Seconds(1);
    } while (Realtime::IsMaster());
}

void BonusDispatcher::TopUpMapBonuses()
{
    // A negative count would inflate the shortfall: 10 wanted with a count of -3 would ask for 13.
    if (MapBonusCount() < 0)
        SetMapBonusCount(0);
    // The first lesson takes a bonus: one at every point, so that the nearest, where its arrow leads, is one the
    // player sees ahead from where he begins.
    const int wanted = IsTutorial() ? BonusPoints::Count() : BattleOptions().bonusesInRoom;
    // The limit applies to the wanted total, before the count is taken off: 20 wanted becomes 15,
    // and with 12 in the room 3 are made. A result of 0 or less makes none.
    GenerateMapBonuses(std::clamp(wanted, 0, MAX_BONUSES_IN_ROOM) - MapBonusCount());
}

void BonusDispatcher::GenerateMapBonuses(int count)
{
    if (count <= 0 || !Realtime::IsMaster())
        return;

    for (const std::string& name : MiscToolsCommon::GetRandomFromSeveral(mapBonusChances, mapBonusNames, count)) {
        const auto place = BonusPoints::GetRandomPoint();
        if (!place)
            return;

        // The appearance time lies ahead of now, and the point's number goes along with the item.
        // Only a missile bonus carries an amount here.
        CreateBonus(name, place->position,
                    {.amount = name == "Bonus_Missile" ? 1 : 0,
                     .appearanceTime = Realtime::NetworkTime() + MAP_BONUS_APPEARANCE_TIME,
                     .pointIndex = place->number});
    }
    SetMapBonusCount(MapBonusCount() + count);
}

void BonusDispatcher::OnTankKilled(const EventInfo_II& kill)
{
    const Ref<VehicleController> victim = BattleController::FindVehicle(kill.int1);
    const Ref<VehicleController> killer = BattleController::FindVehicle(kill.int2);
    if (victim && killer)
        GenerateKillBonus(victim, killer);
}

void BonusDispatcher::GenerateKillBonus(const Ref<VehicleController>& victim, const Ref<VehicleController>& attacker,
                                        Vector3 position)
{
    // Of all the clients that hear of a kill, only the master makes the drop.
    if (!Realtime::IsMaster())
        return;
    if (!victim)
        return Logger::Error("GenerateKillBonus(): no victim specified!");

    // The zero vector stands for "not given", so a drop can't be asked for at the exact origin.
    if (SamePosition(position, Vector3()))
        position = victim->Object().Position() + Axis::UP * DROP_LIFT;
    // Each drop carries the victim's id, by which RecalcBonusValueForItem later finds out whether
    // the taker is a clan mate.
    const auto drop = [&](std::string_view name, int amount) {
        CreateBonus(name, position,
                    {.amount = amount, .appearanceTime = Realtime::NetworkTime(), .ownerId = victim->PlayerId()});
    };

    // The pot replaces the usual drop. The leader is cleared both here and in the room, so the
    // next kill of the same unit doesn't drop the pot again.
    if (victim->PlayerId() == GoldRush::Leader()) {
        GoldRush::SetLeader(0);
        Realtime::Room().Set({{GoldRush::LEADER_KEY, 0}});
        return drop("Bonus_GoldRush", GoldRush::TotalStake());
    }
    if (!attacker)
        return;

    // A kill drops one kind at most. If experience is drawn but comes to 0, as when a unit has
    // killed itself, nothing drops.
    const BonusType kind = DrawKillBonus(*attacker);
    if (kind == BonusType::Gold)
        drop("Bonus_Gold", GoldBonusAmount(victim, GroupDelta(*victim, *attacker)));
    else if (kind == BonusType::Silver)
        drop("Bonus_Silver", SilverBonusAmount(victim, GroupDelta(*victim, *attacker)));
    else if (const int experience = ExperienceBonusAmount(victim, attacker, false); experience > 0)
        drop("Bonus_Experience", experience);
}

int BonusDispatcher::SilverBonusAmount(const Ref<VehicleController>& victim, int groupDelta)
{
    const BonusAmounts& amounts = GameData::BonusAmountsData();
    const float divider = amounts.GetDividerValue(groupDelta, BonusType::Silver, victim->IsBot(), false);
    const float spread = amounts.maxRandomCoefficient - amounts.minRandomCoefficient;
    const double draw = Random::Stream(SILVER_STREAM).NextDouble();
    // Maps the draw linearly onto the range: 0.5 between 0.8 and 1.2 gives 1.0.
    const auto coefficient = static_cast<float>(amounts.minRandomCoefficient + draw * spread);
    // With a coefficient of 1.2, a MaxArmor of 1000 and a divider of 10 this gives 120, already a
    // multiple of SILVER_STEP. The minimum is applied after the rounding.
    const int silver = RoundToInt(coefficient * static_cast<float>(victim->MaxArmor()) / divider);
    return std::max(MiscToolsCommon::Round(silver, SILVER_STEP), MIN_SILVER_AMOUNT);
}

int BonusDispatcher::ExperienceBonusAmount(const Ref<VehicleController>& victim, const Ref<VehicleController>& attacker,
                                           bool instant)
{
    if (victim == attacker)
        return 0;

    const float divider = GameData::BonusAmountsData().GetDividerValue(GroupDelta(*victim, *attacker),
                                                                       BonusType::Experience, victim->IsBot(), instant);
    const int experience =
        MiscToolsCommon::Round(RoundToInt(static_cast<float>(victim->MaxArmor()) / divider), EXPERIENCE_STEP);
    // Only the instant reward is cut for clan mates here. A drop keeps its full amount, since its
    // taker isn't known until the pickup.
    if (instant && StaticContainer::AreClanmates(victim, attacker))
        return ToInt(static_cast<float>(experience) * GameData::ClanmateScoreBonusRatio);
    return experience;
}

void BonusDispatcher::OnItemTakenTry(const EventInfo_II& touch)
{
    const Ref<NetworkedObject> view = NetworkedObject::Find(touch.int1);
    const Ref<BonusItem> item = view ? view->Object().Get<BonusItem>() : nullptr;
    // The first touch that the master handles wins, and later ones for the same item end here.
    if (!item || item->IsTaken() || !Realtime::IsMaster())
        return;
    // While the role is on its way, the heir may hear this touch after the role and grant it too. The relay gives it
    // on to whoever holds the role when it arrives, and only he grants it.
    if (Realtime::IsHandingMasterOver())
        return Dispatcher::Send(EventId::TryingTakeItem, touch, EventTargetType::ToMaster);

    const int takerId = touch.int2;
    // Marked before anything is sent, so that another touch is refused even while the object still
    // exists.
    item->SetIsTaken(true);
    // Must come before the event below, which carries the amount to the taker.
    RecalcBonusValueForItem(*item, takerId);
    // A bot's reward is sent to the master, a player's to that player alone.
    Dispatcher::Send(EventId::ItemTaken, EventInfo_III(static_cast<int>(item->bonusType), item->info.amount, takerId),
                     BotDispatcher::IsBotId(takerId) ? EventTargetType::ToMaster : EventTargetType::ToSpecific,
                     takerId);
    item->DestroyEverywhere();
}

void BonusDispatcher::RecalcBonusValueForItem(BonusItem& item, int takerId)
{
    const Ref<VehicleController> owner = BattleController::FindVehicle(item.info.ownerId);
    const Ref<VehicleController> taker = BattleController::FindVehicle(takerId);
    // The full amount stays if either unit can't be found, and also if the victim takes his own
    // drop, since nobody is his own clan mate.
    if (!owner || !taker || !StaticContainer::AreClanmates(owner, taker))
        return;

    const auto reduce = [&amount = item.info.amount](float ratio, int step) {
        // Changes the item's own amount. With a ratio of 0.5, 80 silver becomes 40, already a
        // multiple of the step.
        amount = MiscToolsCommon::Round(ToInt(ratio * static_cast<float>(amount)), step, true);
    };
    if (item.bonusType == BonusType::Silver)
        reduce(GameData::ClanmateSilverBonusRatio, SILVER_STEP);
    else if (item.bonusType == BonusType::Experience)
        reduce(GameData::ClanmateScoreBonusRatio, EXPERIENCE_STEP);
}
