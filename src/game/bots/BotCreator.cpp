/*
 * Turns a catalogue unit into a bot: CreateBot chooses the unit, checks that its template exists,
 * has MakeRecord fill a TankData record and creates the room object with that record as creation
 * data. The checks come first, so a failure there uses up no id or name. A single parameter table
 * passes through the work: it starts with the unit's base values, modules and bodykits change it
 * in place, and the record takes the result. The humans in the battle set the bots' level, and
 * with it the equipment they may draw.
 */
#include "game/bots/BotCreator.h"

#include "engine/content/Resources.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameManager.h"
#include "game/bots/BotDispatcher.h"
#include "game/bots/BotNames.h"
#include "game/core/tools/Chance.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/matchmaking/rooms/RoomKeys.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

namespace {

constexpr int TUTORIAL_UNIT_ID = 1;
constexpr double TUTORIAL_LIFETIME = 100000;
constexpr Vector3 OUT_OF_SIGHT{10000, 0, 0}; ///< Until the first respawn.

// CreateBot looks the current game up here for the object's name, so a further game needs an
// entry.
const OrderedMap<Game, std::string> VehicleTypes{{Game::Halvering, "tank"}, {Game::Lumbrook, "tank"}};

// These are the values before upgrades, and GiveModuleForBot and ApplyBodykitEffect later change
// the same table.
UnitParameters BaseParameters(const VehicleInfo& unit)
{
    return {{UnitParameter::Armor, unit.baseArmor},
            {UnitParameter::Damage, unit.baseDamage},
            {UnitParameter::Speed, unit.baseSpeed},
            {UnitParameter::RoF, unit.baseROF},
            {UnitParameter::IRCMRoF, unit.baseIRCMROF},
            {UnitParameter::RocketDamage, unit.baseRocketDamage},
            {UnitParameter::ReloadTime, unit.baseReloadTime},
            {UnitParameter::Magazine, static_cast<float>(unit.baseMagazine)}};
}

/// 0 for none.
template <class Kit>
int GiveBodykitIdForBot(bool randomEquipment)
{
    if (!randomEquipment)
        return 0;

    const int level = BotCreator::GetAveragePlayerLevel();
    std::vector<int> ids;
    for (const std::shared_ptr<Kit>& kit : ShopItemPool<Kit>::Items()) {
        // A bot may wear only what is visible, has no lock condition and is available at the
        // average level of the humans. Without humans that level is 0.
        if (!kit || kit->AvailabilityLevel() > level || kit->LockCondition() || kit->IsHidden())
            continue;
        // The test is made at compile time, so only Decal has to offer IsForVictoryDay and Pattern
        // compiles without it.
        if constexpr (std::same_as<Kit, Decal>) {
            if (kit->IsForVictoryDay())
                continue;
        }
        ids.push_back(kit->Id());
    }
    return CollectionExtensions::GetRandomItemOrDefault(ids);
}

} // namespace

Ref<VehicleController> BotCreator::CreateBot(BotBehaviours botBehaviour, bool randomEquipment)
{
    const std::shared_ptr<VehicleInfo> unit = ChooseUnit();
    if (!unit) {
        Logger::Error("Cannot create a bot: the catalogue has no soldier for it");
        return nullptr;
    }
    const std::string path =
        Format("{0}/{1}/{2:D2}", GameManager::CurrentResourcesFolder(), "BattleVehicles/BotVehicles", unit->id);
    // The file name is the unit's id with at least two digits, so unit 7 needs a template named
    // 07.
    if (!Resources::HasYaml(path)) {
        Logger::Error("Cannot create a bot: there is no template " + path);
        return nullptr;
    }

    const std::shared_ptr<TankData> record = MakeRecord(unit, botBehaviour, randomEquipment);
    // The order of the three items must match CreationItem, which gives their places: the record,
    // the kind as an int and the leave time.
    const Ref<SceneObject> object = NetworkedObject::CreateForRoom(
        path, OUT_OF_SIGHT, NO_ROTATION, {record, static_cast<int>(botBehaviour), DrawLeaveTime()});
    if (!object)
        return nullptr;

    object->SetName(Format("{0}_{1}_{2} (bot)", VehicleTypes.At(GameData::ClearGameFlags(GameData::CurrentGame())),
                           record->playerId, EnumName(botBehaviour)));
    const Ref<VehicleController> bot = object->Get<VehicleController>();
    if (bot->OwnLayer() != 0)
        bot->MakeRespawn(false, true, true);
    return bot;
}

BotCreator::Groups BotCreator::LoadTankInfo()
{
    Groups vehicleInfos;
    for (const std::shared_ptr<VehicleInfo>& unit : ShopItemPool<VehicleInfo>::Items()) {
        // A group comes into being with its first unit, so no group in the map is empty.
        // ChooseUnit relies on this when it draws from one.
        if (unit && !unit->isComingSoon && !unit->isHidden)
            vehicleInfos[unit->vehicleGroup].push_back(unit);
    }
    return vehicleInfos;
}

int BotCreator::NearestGroup(const Groups& groups, int roomLevel)
{
    const bool isSandbox = roomLevel == MatchMaker::SANDBOX_MATCHMAKING_GROUP;
    const std::int64_t wanted = isSandbox ? MatchMaker::SANDBOX_VEHICLE_GROUP : std::max(roomLevel, 1);
    // The map is sorted by group and min_element keeps the first of equals, which makes the lower
    // group win a tie. With groups 1, 3 and 6, level 2 gives 1 and level 5 gives 6. The 64-bit
    // `wanted` keeps the subtraction from overflowing.
    return std::ranges::min_element(groups, {}, [=](const auto& group) { return std::abs(group.first - wanted); })
        ->first;
}

std::shared_ptr<VehicleInfo> BotCreator::ChooseUnit() const
{
    if (isTutorial)
        return ShopItemPool<VehicleInfo>::GetItemById(TUTORIAL_UNIT_ID);

    const Groups groups = LoadTankInfo();
    if (groups.empty())
        return nullptr;
    // A room that has no group property is treated as level 1.
    const int roomLevel = Realtime::Room().Get(RoomKeys::GROUP).Or(1);
    return CollectionExtensions::GetRandomItem(groups.at(NearestGroup(groups, roomLevel)));
}

std::shared_ptr<TankData> BotCreator::MakeRecord(const std::shared_ptr<VehicleInfo>& unit, BotBehaviours kind,
                                                 bool randomEquipment)
{
    const auto upgrades = std::make_shared<BotVehicleUpgrades>(unit->id, 0);
    const std::shared_ptr<UserVehicle> vehicle = factory.Create(unit)->SetUp(upgrades);
    UnitParameters table = BaseParameters(*unit);
    for (const ModuleType type :
         {ModuleType::Cannon, ModuleType::Tracks, ModuleType::Reloader, ModuleType::Engine, ModuleType::Armor})
        GiveModuleForBot(*vehicle, table, type, kind);

    upgrades->decalId = GiveBodykitIdForBot<Decal>(randomEquipment);
    upgrades->camouflageId = GiveBodykitIdForBot<Pattern>(randomEquipment);
    // The kits are applied after the modules and so work on a table that already has the upgrades
    // in it.
    vehicle->ApplyBodykitEffect(table, ShopItemPool<Decal>::GetItemById(upgrades->decalId).get());
    vehicle->ApplyBodykitEffect(table, ShopItemPool<Pattern>::GetItemById(upgrades->camouflageId).get());

    const auto record = std::make_shared<TankData>();
    // The record is filled only now, when the table is finished and both bodykit ids are set in
    // the upgrades.
    record->UpdateTankData(table, *upgrades);
    record->playerId = BotDispatcher::NextBotId();
    // The negated player id gives each bot of the battle a profile id of its own: player 5000 gets
    // profile -5000.
    record->profileId = -record->playerId;
    record->playerLevel = GetAveragePlayerLevel();
    record->hideMyFlag = GameData::IsTeamMode();

    // The team is chosen while the country is still the unknown one.
    record->country = BotName().country;
    record->teamId = matchMaker.GetTeamForNewPlayer(*record);
    const BotName name = names.GetName(true);
    record->playerName = name.name;
    record->country = name.country;
    return record;
}

void BotCreator::GiveModuleForBot(const UserVehicle& vehicle, UnitParameters& table, ModuleType type,
                                  BotBehaviours kind) const
{
    // Only fighters and aggressors get modules. The other kinds, and all bots of a tutorial, keep
    // the base values.
    if (isTutorial || (kind != BotBehaviours::Fighter && kind != BotBehaviours::Agressor))
        return;

    // The share is drawn anew for each module type, so one bot's modules can differ in level. With
    // ten levels a Fighter gets about 4 to 6 and an Agressor about 6 to 10.
    const float share = kind == BotBehaviours::Fighter ? Random::Range(0.4f, 0.6f) : Random::Range(0.6f, 1.0f);
    vehicle.ApplyModule(table, type, ToInt(static_cast<float>(vehicle.Info()->GetMaxUpgradeLevel(type)) * share), true);
}

double BotCreator::DrawLeaveTime() const
{
    // This is a moment on the network clock, not a duration. With a lifetime of 600 a bot's time
    // comes 540 to 600 seconds from now, and the spread keeps bots created together from leaving
    // together.
    return Realtime::NetworkTime() +
           (isTutorial ? TUTORIAL_LIFETIME : GameData::botLifetime * Random::Range(0.9f, 1.0f));
}

int BotCreator::GetAveragePlayerLevel()
{
    float sum = 0;
    float players = 0;
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        // Bots are left out because their own level is copied from this average, so counting them
        // would feed the result back into itself. Humans of levels 3, 4 and 8 give 5.
        if (unit && !unit->IsBot()) {
            sum += static_cast<float>(unit->data->playerLevel);
            ++players;
        }
    }
    return players > 0 ? RoundToInt(sum / players) : 0;
}
