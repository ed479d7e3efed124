// The controller's life, and the registry of units. The clock and the end are in controller/BattleEnd.cpp.

#include "game/battle/BattleController.h"

#include "engine/audio/SoundClip.h"
#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Layers.h"
#include "engine/widgets/Pointers.h"
#include "game/battle/GameManager.h"
#include "game/battle/bonuses/GoldRush.h"
#include "game/battle/controller/BattleEffects.h"
#include "game/battle/controller/BattleKills.h"
#include "game/battle/controller/EnemyVisibility.h"
#include "game/battle/controller/PropertyReplication.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/battle_ui/top_panel/TopPanelValues.h"
#include "game/core/components/SoundSetItem.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/MiscTools.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/media/archives/BundleResourceManager.h"
#include "game/media/audio/MusicBox.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/GameData.h"
#include "game/tutorials/TutorialsController.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/kits/WeaponKit.h"

#include <algorithm>

namespace {

// Key of the matchmaker's list for ids that have no team yet. AddPlayer takes an id out of this
// list when its unit is created.
constexpr int NO_TEAM = -1;

/// The registry changes before the displays hear of it.
constexpr int REGISTRY_PRIORITY = 2;

} // namespace

REGISTER_COMPONENT(BattleController);

// The header only forward-declares BattleKills and the other helpers. A unique_ptr needs the full
// type to delete its object, so both of these are defined here, below the includes.
BattleController::BattleController() = default;
BattleController::~BattleController() = default;

void BattleController::Construct(Ref<ProfileInfo> profileInfo, Ref<MatchMaker> maker)
{
    profile = std::move(profileInfo);
    matchMaker = std::move(maker);
}

void BattleController::Describe(Fields& field)
{
    field("multiplerGrenadeForceMedium", multiplerGrenadeForceMedium);
    field("bonusGetSound", bonusGetSound);
    field("stepSoundItem", stepSoundItem);
    field("hitBodySoundItem", hitBodySoundItem);
    field("hitStandartSoundItem", hitStandartSoundItem);
    field.Method(BIND(ShowStatTable));
}

void BattleController::OnWake()
{
    // A second controller stops here and stays without helpers. OnDestroy later recognises it by
    // its empty kills pointer.
    if (instance)
        return;
    instance = this;
    battleMode = GameData::Mode();
    clock.battleDuration = profile->IsBattleTutorial() ? INFINITE : GameData::battleDuration;
    currentProlongPrice = GameManager::PROLONG_START_PRICE;
    // The record is dropped here and not in OnDestroy, so the screens after a battle can still
    // read it.
    myData = nullptr;
    // Must come before FillWeaponsDict, because it empties weaponPrefabPaths as well.
    ClearRegistry();
    FindLayers();
    FillWeaponsDict();

    // The helpers are made before SubscribeToEvents, since handlers such as OnMainTankAppeared use
    // them without a check.
    kills = std::make_unique<BattleKills>();
    effects = std::make_unique<BattleEffects>();
    visibility = std::make_unique<EnemyVisibility>();
    replication = std::make_unique<PropertyReplication>();
    VehicleEffect::Init();
    SubscribeToEvents();

    // Both branches set the state, so the result does not depend on what the last battle left
    // behind.
    if (GameData::IsGoldRushEnabled())
        GoldRush::ActivateForBattle();
    else
        GoldRush::Disactivate();
}

void BattleController::ClearRegistry()
{
    // These maps are static and outlive the component, so they have to be emptied by hand, both
    // when a battle wakes and when it is destroyed.
    allVehicles.clear();
    allTurrets.clear();
    playersByTeams.clear();
    weaponPrefabPaths.clear();
}

void BattleController::FindLayers()
{
    const int bots = Layers::Mask({"Bot1", "Bot2", "Bot3", "Bot4", "Bot5", "Bot6", "Bot7", "Bot8", "Bot9"});
    // Must be set before hitMask, which takes it in and adds the scenery. The masks here are sets
    // of layers that combine with a bitwise or, while the last three values are plain layer
    // numbers and must not be mixed with them.
    commonVehicleMask = Layers::Mask({"Player", "Enemy", "Friend", "Landmine", "Turret"}) | bots;
    hitMask = Layers::Mask({"Default", "Terrain"}) | commonVehicleMask;
    terrainMask = MiscTools::GetLayerMask({Layer::Key::Terrain});
    parallelWorldLayer = Layer::NumberOf(Layer::Key::ParallelWorld);
    playerLayer = Layer::NumberOf(Layer::Key::Player);
    enemyLayer = Layer::NumberOf(Layer::Key::Enemy);
}

void BattleController::FillWeaponsDict()
{
    // When nothing is loaded, the dictionary simply stays empty and the battle goes on.
    const auto kits = BundleResourceManager::LoadResources<WeaponKit>("battle_weapons");
    if (!kits)
        return;
    for (const Ref<WeaponKit>& kit : *kits) {
        try {
            const std::string& name = kit->Object().Name();
            // The path is a fixed folder plus the name of the kit's object, so renaming that
            // object changes the path. TryAdd keeps the first kit with an id; a later one is only
            // logged.
            if (!weaponPrefabPaths.TryAdd(kit->id, Format("{0}/{1}", "Lumbrook/BattleWeapon/WeaponSoldier", name)))
                Logger::Warning(Format("[FillWeaponsDict] Duplicate weapon id: {0}, name: {1}. Пропускаем добавление.",
                                       kit->id, name));
        } catch (const std::exception&) {
            // The try block surrounds a single kit, so one that throws is skipped and the rest are
            // still entered.
            Logger::Info(Format("Повторяющийся айди: {0}", kit->id));
        }
    }
}

void BattleController::SubscribeToEvents()
{
    StatTable::OnStopTimer += BIND(AfterCountdown);
    Dispatcher::Subscribe(EventId::TroubleDisconnect, BIND(OnTroubleDisconnect));
    Dispatcher::Subscribe(EventId::TankJoinedBattle, BIND(OnTankConnected));
    Dispatcher::Subscribe(EventId::TankLeftTheGame, BIND(OnTankLeftTheGame), REGISTRY_PRIORITY);
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    Dispatcher::Subscribe(EventId::GoldAcquired, BIND(OnGoldAcquired));
}

void BattleController::OnStart()
{
    // The lists belong to the matchmaker, so ClearRegistry does not reach them. AddPlayer fills
    // them anew as units are created.
    for (const int team : {NO_TEAM, 0, 1})
        matchMaker->PlayersCountByTeams[team].clear();
    if (profile->IsBattleTutorial())
        AddBattleTutorialComponent();
}

void BattleController::AddBattleTutorialComponent()
{
    SceneObject::Create("Tutorials controller")->Add<TutorialsController>();
    // The copy is placed under the battle GUI, whose instance must therefore exist by the time
    // OnStart runs.
    Resources::LoadTemplate(GameManager::CurrentResourcesFolder() + "/GuiPrefabs/Battle/Tutorials/BattleTutorial")
        ->Copy({.parent = &BattleGUI::Instance()->Object()})
        ->SetName("Battle tutorial");
    Preferences::Delete("DefaultButtonSettings");
}

void BattleController::OnDestroy()
{
    // Without this check the end of a duplicate would clear the instance and the static registry
    // of the battle that is still running.
    if (!kills)
        return; // It never was the battle's controller.
    // From here on the static accessors that test the instance give their values for the time
    // between battles.
    instance = nullptr;
    ClearRegistry();
    gameStat.clear();
    battleInventory.clear();
    MusicBox::Stop();

    kills.reset();
    effects.reset();
    visibility.reset();
    replication.reset();
    GoldRush::Disactivate();
    AddTimeOnline(clock.timeInBattleLocal);
}

void BattleController::AddPlayer(Ref<VehicleController> vehicle)
{
    const int playerId = vehicle->PlayerId();
    auto& teams = instance->matchMaker->PlayersCountByTeams;
    // Moves the id from the list without a team to that of its team. Player 7 of team 1 leaves
    // list -1 and enters list 1; the search before push_back keeps a repeated call from entering
    // him twice.
    std::erase(teams[NO_TEAM], playerId);
    if (std::vector<int>& team = teams[vehicle->TeamId()]; std::ranges::find(team, playerId) == team.end())
        team.push_back(playerId);

    // TryAdd refuses an id that is already registered, and then the team's list must not grow
    // either. Hence the two change together.
    if (allVehicles.TryAdd(playerId, vehicle))
        playersByTeams[vehicle->TeamId()].push_back(vehicle);
}

void BattleController::SetMainVehicle(Ref<VehicleController> vehicle)
{
    // The first unit and its record are kept together. A later call while that unit is there still
    // renews the id and the values on the top panel.
    if (!instance->myVehicle) {
        instance->myVehicle = vehicle;
        myData = vehicle->data;
    }
    instance->myPlayerId = vehicle->PlayerId();
    instance->playerInBattle = true;

    Pointers::SetMultiTouch(true);
    TopPanelValues::SetNickName(vehicle->PlayerName());
    TopPanelValues::SetEarnedSilver(instance->profile->Silver());
    TopPanelValues::SetEarnedGold(instance->profile->Gold());
    MusicBox::Play();
}

void BattleController::OnMainTankAppeared()
{
    myCreationTime = Realtime::NetworkTime();
    // Fixed once, from the moment the unit appears: at network time 1000 with a duration of 300
    // the player has to stay until 1300.
    battleAccomplishedTime = myCreationTime + clock.battleDuration;
    battleAccomplished = false;
    ProfileInfo::SetWasInBattle(true);
    // Starts the clock. It also keeps OnTankConnected from reporting the start of the timer when
    // further units join.
    roomWasFulled = true;
    BattleGUI::SetStatusText({});

    // Spent as soon as the unit appears, so a battle that is left early uses it up too.
    SpendDoubleExperience();
    // The tutorial's unit need not be one of the player's.
    if (const auto upgrades = profile->vehicleUpgrades.GetOr(profile->CurrentVehicle()))
        ++upgrades->battlesCount;

    visibility->Start();
    // Covers the units that were registered before the player's own; those that come later get
    // their indicator in OnTankConnected.
    AddTankIndicators();
}

void BattleController::SpendDoubleExperience()
{
    if (profile->accomplishedTutorials.GetOr(Tutorials::goToBattle))
        std::erase(profile->doubleExpVehicles, profile->CurrentVehicle());
}

void BattleController::AddTankIndicators()
{
    // The pool is filled before the loop asks for indicators.
    TankIndicators::FillingPoolTankIndicator();
    for (const auto& [playerId, vehicle] : allVehicles) {
        if (vehicle && playerId != myPlayerId)
            TankIndicators::AddIndicator(vehicle);
    }
}

void BattleController::OnTankConnected(const EventInfo_I& player)
{
    RefreshStatTable();
    // The table is refreshed even without a unit of one's own, but indicators wait:
    // AddTankIndicators will add them for every unit registered by then.
    if (!myVehicle)
        return;
    if (const Ref<VehicleController> vehicle = FindVehicle(player.int1); vehicle && player.int1 != myPlayerId)
        TankIndicators::AddIndicator(vehicle);

    // Sets the flag and tests its old value in one step, so the report is not repeated while the
    // flag stays set. It carries the time since the player joined the room: joined at 100 and now
    // at 112 gives 12.
    if (!std::exchange(roomWasFulled, true)) {
        Http::Manager::BattleServer()->StartTimer(ToInt(Realtime::NetworkTime() - GameManager::MyJoinRoomTime()));
        BattleGUI::SetStatusText({});
    }
}

void BattleController::OnTankLeftTheGame(const EventInfo_I& player)
{
    const int playerId = player.int1;
    // Contains asks for the id and not for a live unit, because an entry whose unit is already
    // destroyed still has to be removed below.
    if (!Realtime::IsConnected() || isBattleFinished || !allVehicles.Contains(playerId))
        return;

    const Ref<VehicleController> vehicle = FindVehicle(playerId);
    if (vehicle) {
        // The unit leaves the registry before it explodes, so whatever looks it up during the
        // explosion finds none. The local reference still reaches it.
        ForgetPlayerData(vehicle);
        vehicle->Explode();
    } else {
        // The unit is gone, so there is nothing to explode and no owner to compare turrets with;
        // only the entries under its id remain.
        Unregister(playerId);
    }
    TankIndicators::RemoveIndicator(playerId);
    RefreshStatTable();
}

void BattleController::ForgetPlayerData(Ref<VehicleController> vehicle)
{
    // Only the master removes a bot's turrets, and for all clients at once, so the others must not
    // repeat it. Turrets of human players are left alone here.
    if (Realtime::IsMaster() && vehicle->IsBot()) {
        for (const Ref<BaseTurret>& turret : allTurrets.Values()) {
            if (turret && turret->OwnerID() == vehicle->PlayerId())
                turret->NetworkView()->DestroyEverywhere();
        }
    }
    Unregister(vehicle->PlayerId());
}

void BattleController::Unregister(int playerId)
{
    // The unit and its statistics go together, so that the table shows no row for a player who has
    // left.
    allVehicles.Remove(playerId);
    gameStat.Remove(playerId);
}

int BattleController::LastOffender()
{
    return instance->kills->LastOffender();
}

void BattleController::RememberBonus(BonusType type, int price)
{
    instance->effects->RememberBonus({type, price});
}

Ref<BaseTurret> BattleController::TurretVisible(const Ref<VehicleController>& vehicle) const
{
    return EnemyVisibility::TurretVisible(vehicle);
}

void BattleController::OnPlayerPropertiesUpdate(const PlayerHandle& player, const Properties& changed)
{
    // The actor number serves as the player id, which lets players and bots share one path to
    // their units.
    OnPlayerPropertiesChanged(player->Actor(), changed);
}

void BattleController::OnPlayerPropertiesChanged(int playerId, const Properties& properties, bool /*isBot*/)
{
    PropertyReplication::ApplyToUnit(playerId, properties);
}

void BattleController::OnRoomPropertiesUpdate(const Properties& changed)
{
    // The helper exists only between OnWake and OnDestroy of the battle's controller. Changes that
    // arrive outside that time, or at a duplicate, are dropped.
    if (replication)
        replication->OnRoomPropertiesUpdate(changed);
}
