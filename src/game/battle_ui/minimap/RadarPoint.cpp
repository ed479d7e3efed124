/*
 * Places one unit on the radar relative to the player's own unit and colours it by side. OnUpdate
 * skips a point without a target, so SetTarget has to come first; after that each update
 * recomputes the place. RadarController must have woken earlier, because the radius and scale come
 * from it.
 */
#include "game/battle_ui/minimap/RadarPoint.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle_ui/minimap/RadarController.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(RadarPoint);

namespace {

constexpr float MAIN_ENEMY_SCALE_MULTIPLIER = 1.5f;

} // namespace

void RadarPoint::Describe(Fields& field)
{
    field.Required("mainPoint", mainPoint);
    field("additionalSpritesToScale", additionalSpritesToScale);
    field("chatMessageWrapper", chatMessageWrapper);
}

void RadarPoint::OnWake()
{
    const float halfWidth = mainPoint->LocalArea().width / 2;
    maxPointDistance = RadarController::MaxPointDistance() - halfWidth / 2;
    regularScale = mainPoint->Scale();
    if (chatMessageWrapper)
        chatMessageWrapper->SetActive(false);
    // Friendship is judged against the player's unit, which may appear after this point was
    // coloured.
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(Colorize));
}

void RadarPoint::SetTarget(Ref<VehicleController> unit)
{
    if (!unit) {
        Logger::Info("<color=\"red\">NULL as target disables Radar point</color>");
        Object().SetActive(false);
        return;
    }
    target = std::move(unit);
    Colorize();
    // PlaceOnRadar reads the player's unit, so without one the drawing waits for OnUpdate.
    if (BattleController::MyVehicle())
        Redraw();
}

void RadarPoint::SetIsMain(bool value)
{
    isMain = value;
    // Scaling starts from the stored regularScale, so two calls with true give 1.5 times, not
    // 2.25. The additional sprites take the main point's scale, not a multiple of their own.
    const Vector2 scale = regularScale * (isMain ? MAIN_ENEMY_SCALE_MULTIPLIER : 1);
    mainPoint->SetScale(scale);
    for (const Ref<Sprite>& sprite : additionalSpritesToScale)
        sprite->SetScale(scale);
}

void RadarPoint::Colorize()
{
    mainPoint->SetColor(StaticContainer::AreFriends(BattleController::MyVehicle(), target) ? Color::GREEN : Color::RED);
}

void RadarPoint::SetupChatMessage(const BattleChatPanelItemData& data)
{
    if (!target)
        return;

    chatMessageData = data;
    chatMessageWrapper->SetActive(true);
}

void RadarPoint::OnUpdate()
{
    if (!target || !BattleController::MyVehicle())
        return;

    Redraw();
    if (chatMessageData && !chatMessageData->IsLive())
        chatMessageWrapper->SetActive(false);
}

Vector3 RadarPoint::PlaceOnRadar() const
{
    // Local space makes the radar turn with the player's unit. At a ratio of 0.8, local (30, 5,
    // 40) becomes (24, 32, 0), with the height dropped.
    const Vector3 local = BattleController::MyVehicle()->Object().PointToLocal(target->Object().Position());
    return Vector3(local.x, local.z, 0) * RadarController::DisplayRatio();
}

void RadarPoint::Redraw()
{
    const Vector3 place = PlaceOnRadar();
    Object().SetLocalPosition(place);
    mainPoint->Object().SetActive(SquaredLength(place) <= maxPointDistance * maxPointDistance);
}

void RadarPoint::RedrawForELM()
{
    // With a limit of 20, (24, 32, 0) is pulled in to (12, 16, 0), which keeps the direction.
    Object().SetLocalPosition(ClampLength(PlaceOnRadar(), maxPointDistance));
    mainPoint->Object().SetActive(true);
}
