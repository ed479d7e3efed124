// How a unit enters the battle on a client, and how it leaves.

#include "engine/device/Device.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle/connection/BattleConnectManager.h"
#include "game/battle/map/MoveStatistic.h"
#include "game/battle/map/SpawnPoints.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/core/events/Dispatcher.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/model/BodykitController.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/media/quality/QualityManager.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/shop/units/VehiclePool.h"
#include "game/units/core/VehicleController.h"
#include "game/units/effects/BonusUse.h"
#include "game/units/visuals/VehicleMarker.h"
#include "game/units/weapons/IShootable.h"
#include "game/units/weapons/ShootingController.h"

#include <algorithm>

namespace {

// The key is shared by both ends of the unit's life: OnDestroy() stores the player's odometer
// under it, and SetUp() reads it back.
constexpr const char* STORED_ODOMETER = "MyOdometer";
constexpr float POSITION_MARK_INTERVAL = 4;
constexpr int DAMAGE_PRIORITY = 2; ///< The armour is taken before anything else hears of the damage.

/// What the player had walked before he lost his connection.
float StoredOdometer()
{
    // With no manager, or nothing stored yet, the count starts from 0.
    const Ref<BattleConnectManager> connection = BattleConnectManager::Instance();
    return connection ? connection->GetStoredValue(STORED_ODOMETER).Or(0.f) : 0;
}

} // namespace

// The record is checked before anything else, because TakeRecord() takes the first item and
// dereferences it without a test. An empty list, or a first item that gives a null record, ends
// here.
void VehicleController::OnNetworkCreated(const NetworkCreation& creation)
{
    if (creation.data.empty() || !creation.data.front().Or(std::shared_ptr<TankData>())) {
        Logger::Error("A unit came without its record, and is dropped", this);
        Object().SetActive(false);
        Object().Destroy();
        return;
    }
    SetUp(creation);
}

// The order matters: the components come first, since they give networkView and isBot, then the
// owner and the turret, which TakeRecord() uses, and then the record, which the duplicate check
// and DrawBodykit() read. Returns false for a duplicate.
bool VehicleController::SetUp(const NetworkCreation& creation)
{
    // Taken ahead of SetNavigationObstacle(), which copies the collider's size and leaves the
    // obstacle alone when there is none.
    if (bumper)
        bumperCollider = bumper->Get<BoxCollider>();
    GetInnerComponents(creation);
    SetShootingMode();
    SetNavigationObstacle();
    TakeBodyMesh();
    odometer = StoredOdometer();
    vehicleInfo = VehiclePool::GetItemById(id);
    primaryShellInfo = secondaryShellInfo = GunShellInfo::UsualShell();
    // The handle is kept so that OnDestroy() can stop the switch together with the unit.
    if (const Ref<QualityManager> quality = QualityManager::Instance())
        materialSwitch = quality->ChangeObjectMaterials(&Object());
    player = networkView->Owner();
    turretController = GetTurret(*this);
    TakeRecord(creation);
    // Leaving here keeps a duplicate out of the dispatcher's subscriptions and the battle's list
    // of players, and nobody is told that it joined.
    if (IsDuplicatePlayer()) {
        DisconnectReport();
        return false;
    }

    if (bumper)
        bumper->SetLayer(Layers::Find("TankBumper"));
    Subscriptions();
    if (IsMain())
        RecordPositions();
    const Ref<SceneObject> indicator = IndicatorPoint();
    // A model without an indicator point falls back to the computed offset.
    indicatorOffset = indicator ? indicator->LocalPosition() : IndicatorDeltaOffset();
    CalculateMaxSpeed();
    FillStatistic();
    BattleController::AddPlayer(this);
    EnableRigidbody(IsMine());
    if (IsMain())
        SetUpOwnUnit();
    if (!ShotPoint())
        Logger::Warning("Shot point is null!", &Object());

    // The first renderer speaks for the whole unit; a unit without renderers counts as not
    // visible.
    isVisible = !renderers.empty() && renderers.front()->IsEnabled();
    DrawBodykit();
    if (turretController)
        turretController->SetTurretAudio();
    FillVehicleData();
    primaryFireIsOn = secondaryFireIsOn = true;
    SetMembership();
    GetInputs();

    if (StaticContainer::IsFriendOfItemOwner(this, BattleController::MyVehicle()))
        Dispatcher::Send(EventId::ShowEnemy, EventInfo_I(PlayerId()));
    Dispatcher::Send(EventId::TankJoinedBattle, EventInfo_I(PlayerId()));
    bonusUse = std::make_unique<FullBonusUse>(*this);
    return true;
}

void VehicleController::GetInnerComponents(const NetworkCreation& creation)
{
    shootingController = Object().Get<ShootingController>();
    rb = Object().Get<PhysicsBody>();
    // The network object handed over with the creation is preferred, and the object's own
    // component is the fallback. One of them must exist, as the next line uses it unchecked.
    networkView = creation.networked ? creation.networked : Object().Get<NetworkedObject>();
    // Being owned by the room is what makes a unit a bot here. It decides where the statistics are
    // read from, which events are heard and what is sent on leaving.
    isBot = networkView->IsRoomObject();
    marker = Object().GetInChildren<VehicleMarker>();
    bodykitController = Object().Get<BodykitController>();

    const auto meshes = Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    renderers.assign(meshes.begin(), meshes.end());
}

void VehicleController::SetNavigationObstacle()
{
    selfObstacle = Object().Get<NavigationObstacle>();
    if (!selfObstacle || !bumperCollider)
        return;

    selfObstacle->SetSize(bumperCollider->Size());
    // The centre is wanted in the unit's own space, while the bumper's position is in the world's.
    // For an unrotated, unscaled unit at x = 10 with its bumper at x = 12, the centre gets x = 2.
    selfObstacle->SetCenter(Object().PointToLocal(bumper->Position()));
}

void VehicleController::TakeBodyMesh()
{
    const Ref<SceneObject> body = BodyMeshTransform();
    if (const auto renderer = body ? body->GetInChildren<MeshRenderer>(Search::IncludeInactive) : nullptr)
        bodyMesh = renderer->SharedMesh();
    if (bodyMesh)
        bodyMeshBounds = bodyMesh->LocalBounds();
}

void VehicleController::TakeRecord(const NetworkCreation& creation)
{
    // The pointer is shared, not the record copied, so the playerId written below is seen by every
    // holder of this record.
    data = creation.data.front().As<std::shared_ptr<TankData>>();
    statisticKeys.clear();
    // A bot keeps the playerId that its record brought.
    if (!isBot) {
        data->playerId = player->Actor();
        const Ref<ProfileInfo> profile = ProfileInfo::Instance();
        doubleExperience = std::ranges::count(profile->doubleExpVehicles, profile->CurrentVehicle()) > 0;
    }
    if (turretController)
        turretController->FillReloadingData(*data);
}

// Another client's unit with our own profile id means that the same profile is in the battle
// twice. Our own unit always matches, hence the IsMine() test. Development builds let the pair
// through.
bool VehicleController::IsDuplicatePlayer() const
{
    return !IsMine() && data->profileId == ProfileInfo::Instance()->profileId && !Device::IsDevelopmentBuild();
}

void VehicleController::DisconnectReport()
{
    Http::Manager::ReportStats("battle", "playerWithSameIdAlreadyConnected",
                               {{"tankId", std::to_string(ProfileInfo::Instance()->CurrentVehicle())}});
    if (const Ref<BattleConnectManager> connection = BattleConnectManager::Instance())
        connection->ForcedDisconnect("PlayerWithSameIdAlreadyConnected", false);
}

void VehicleController::Subscriptions()
{
    Dispatcher::Subscribe(EventId::TargetAimed, BIND(OnTargetAimed));
    // OnShellHit() sends this event and compares the armour right after it, so the handler has to
    // take the damage before the send returns.
    Dispatcher::Subscribe(EventId::TankTakesDamage, BIND(OnVehicleTakesDamage), DAMAGE_PRIORITY);
    Dispatcher::Subscribe(EventId::OffLayerInTeamMask, BIND(OnOffLayerInTeamMask));
    Dispatcher::Subscribe(EventId::ShellHit, BIND(OnShellHit));
    Dispatcher::Subscribe(EventId::BattleSettingsSubmited, BIND(OnBattleSettingsSubmited));
    if (IsMain())
        Dispatcher::Subscribe(EventId::TankKilled, BIND(OnTankKilledForMain));
    // A bot's statistics live in the room's properties, so their changes arrive by this event.
    if (isBot)
        Dispatcher::Subscribe(EventId::PhotonRoomCustomPropertiesChanged, BIND(RoomPropsChanged));
}

// Whatever Subscriptions() adds has to be removed here too, or the dispatcher would keep a handler
// of a destroyed unit. The events that only the main unit or a bot hears are removed without
// asking which this one is.
void VehicleController::Unsubscriptions()
{
    Dispatcher::Unsubscribe(EventId::TargetAimed, BIND(OnTargetAimed));
    Dispatcher::Unsubscribe(EventId::TankTakesDamage, BIND(OnVehicleTakesDamage));
    Dispatcher::Unsubscribe(EventId::OffLayerInTeamMask, BIND(OnOffLayerInTeamMask));
    Dispatcher::Unsubscribe(EventId::NewLayerInTeamMask, BIND(OnNewLayerInTeamMask));
    Dispatcher::Unsubscribe(EventId::ShellHit, BIND(OnShellHit));
    Dispatcher::Unsubscribe(EventId::BattleSettingsSubmited, BIND(OnBattleSettingsSubmited));
    Dispatcher::Unsubscribe(EventId::TankKilled, BIND(OnTankKilledForMain));
    Dispatcher::Unsubscribe(EventId::PhotonRoomCustomPropertiesChanged, BIND(RoomPropsChanged));
}

void VehicleController::RecordPositions()
{
    MoveStatistic& recorder = MoveStatistic::GetInstance();
    recorder.SetStatisticTarget(&Object());
    recorder.SetInterval(POSITION_MARK_INTERVAL);
    // The unit is looked up at each call instead of being captured, so the condition holds no
    // pointer to a unit that may be gone.
    recorder.SetMarkCondition([] {
        const Ref<VehicleController> unit = BattleController::MyVehicle();
        return unit && unit->IsAvailable() && unit->IsAlive();
    });
    recorder.Enable();
    Logger::Info("statistics enabled");
}

void VehicleController::SetUpOwnUnit()
{
    Object().SetTag("Player");
    if (rb)
        rb->SetCenterOfMass(centerOfMass);
    if (const Ref<SpawnPoints> spawnPoints = SpawnPoints::Instance())
        Object().SetPosition(spawnPoints->GetCorrectPosition(*this));
    // Read after the move above, so that it holds the corrected place.
    storedVehiclePosition = Object().Position();
    SetArmor(MaxArmor());
    // A direction of length 1 from the first point to the second. Points (0, 2, -6) and (0, 5,
    // -10) differ by (0, 3, -4), of length 5, which gives (0, 0.6, -0.8).
    if (cameraPoint && cameraEndPoint)
        cameraTranslationAxis = Normalized(cameraEndPoint->LocalPosition() - cameraPoint->LocalPosition());
    InitConsumables(BattleController::battleInventory);
}

void VehicleController::DrawBodykit()
{
    if (!bodykitController)
        return;

    // An id of 0 stands for no camouflage, and likewise for no decal below.
    if (data->patternId != 0)
        bodykitController->DrawCamouflage(ShopItemPool<Pattern>::GetItemById(data->patternId), id);
    if (data->decalId != 0)
        SetDecal();
    bodykitController->SetShadowPlane();
}

void VehicleController::SetDecal()
{
    bodykitController->DrawDecal(data->decalId, nullptr);
}

void VehicleController::FillVehicleData()
{
    // What was published before this client joined: a bot's kills, deaths and score are in the room's properties,
    // a player's in his own. A copy, since applying it may publish more.
    if (isBot)
        CheckAllBotStats();
    else if (const Ref<BattleController> battle = BattleController::Instance())
        battle->OnPlayerPropertiesChanged(PlayerId(), Properties(player->Properties()), false);
}

void VehicleController::OnDestroy()
{
    // A unit that was dropped at its creation is known to nobody.
    if (!networkView)
        return;

    const int playerId = PlayerId();
    if (const Ref<MatchMaker> matchMaker = MatchMaker::Instance()) {
        // A team that is not listed gives null, and an id that is not in the team is simply not
        // found.
        if (std::vector<int>* team = matchMaker->PlayersCountByTeams.Find(TeamId()))
            std::erase(*team, playerId);
    }
    const Ref<BattleConnectManager> connection = BattleConnectManager::Instance();
    // Only the player's own distance is kept; without the comparison, any other unit that leaves
    // would overwrite it.
    if (connection && playerId == BattleController::MyPlayerId())
        connection->StoreValue(STORED_ODOMETER, odometer);

    Dispatcher::Send(EventId::HideEnemy, EventInfo_I(playerId));
    if (TankIndicators::Instance())
        TankIndicators::RemoveIndicator(playerId);
    // Done before the sends below, as this unit itself listens to OffLayerInTeamMask.
    Unsubscriptions();
    materialSwitch.Stop();
    if (isBot) {
        Dispatcher::Send(EventId::OffLayerInTeamMask, EventInfo_II(TeamId(), ownLayer));
        Dispatcher::Send(EventId::TankOutOfTime, EventInfo_I(playerId));
    }
    if (turretController)
        turretController->Release();
    Dispatcher::Send(EventId::TankLeftTheGame, EventInfo_I(playerId));
}
