/*
 * Owns one radar point per other unit, keyed by player id, and passes battle events on to it. A
 * join creates or reuses the point, an availability change shows or hides it, and a departure
 * destroys it. The points read the radius and scale back through the static getters, which need
 * the instance that OnWake sets.
 */
#include "game/battle_ui/minimap/RadarController.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/battle_ui/MainEnemy.h"
#include "game/battle_ui/minimap/RadarPoint.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(RadarController);

void RadarController::Describe(Fields& field)
{
    field.Required("sprRadarScreen", sprRadarScreen);
    field.Required("radarPointPrefab", radarPointPrefab);
    field("maxVisibleDistance", maxVisibleDistance);
    field("minVisibleDistance", minVisibleDistance);
    field("minHeightDelta", minHeightDelta);
    field("maxHeightDelta", maxHeightDelta);
}

void RadarController::OnWake()
{
    // The extra controller returns before it subscribes, so units don't get two sets of points.
    if (instance) {
        Logger::Error("There is more than one RadarController on the scene. Disabling.", this);
        Object().SetActive(false);
        return;
    }
    instance = this;
    // A screen 160 wide gives a radius of 80, and with the default maxVisibleDistance of 100
    // DisplayRatio is then 0.8.
    maxPointDistance = sprRadarScreen->LocalArea().width / 2;

    Dispatcher::Subscribe(EventId::TankJoinedBattle, BIND(OnTankJoinedBattle));
    Dispatcher::Subscribe(EventId::TankLeftTheGame, BIND(OnTankLeftTheGame));
    Dispatcher::Subscribe(EventId::TankAvailabilityChanged, BIND(OnTankAvailabilityChanged));
    Dispatcher::Subscribe(EventId::SecondaryWeaponUsed, BIND(OnSecondaryWeaponUsed));
    // Without the mark in the prefab its copies have nothing to show a command with, so none is
    // listened for.
    if (radarPointPrefab->chatMessageWrapper)
        Dispatcher::Subscribe(EventId::BattleChatCommand, BIND(OnBattleChatCommand));
}

void RadarController::OnTankJoinedBattle(const EventInfo_I& player)
{
    const Ref<VehicleController> unit = BattleController::FindVehicle(player.int1);
    if (unit && unit->IsMain())
        return;

    // The index operator leaves an empty slot for a new id, and a filled one is reused, so a
    // repeated join adds no second point.
    Ref<RadarPoint>& point = radarPoints[player.int1];
    if (!point)
        point = radarPointPrefab->Object().Copy({.parent = &sprRadarScreen->Object()})->Get<RadarPoint>();
    point->Object().SetLocalPosition(Vector3(0));
    point->SetTarget(unit);
}

void RadarController::OnTankLeftTheGame(const EventInfo_I& player)
{
    if (const Ref<RadarPoint> point = GetItem(player.int1))
        point->Object().Destroy();
    radarPoints.Remove(player.int1);
}

void RadarController::OnTankAvailabilityChanged(const EventInfo_II& change)
{
    if (const Ref<RadarPoint> point = GetItem(change.int1))
        point->Object().SetActive(change.int2 == 1);
}

void RadarController::OnSecondaryWeaponUsed(const EventInfo_III& use)
{
    MarkMainEnemy(radarPoints, use);
}

void RadarController::OnBattleChatCommand(const EventInfo_U& command)
{
    const auto data = BattleChatPanelItemData::OfCommand(command);
    // A point hidden at that moment drops the command; it isn't shown later.
    if (const Ref<RadarPoint> point = GetItem(data.photonPlayerId); point && point->Object().IsActiveInScene())
        point->SetupChatMessage(data);
}
