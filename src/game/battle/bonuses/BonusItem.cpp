/*
 * Runs a bonus on each client from its creation to its destruction. The creation data fills info,
 * which decides the point to lock, the height and whether the bonus shows at once or waits for its
 * MapBonus. A touch applies the template's effect here and asks the master for the grant.
 * Destruction takes back the lock and the registration, and the master alone reports it.
 */
#include "game/battle/bonuses/BonusItem.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/realtime/Realtime.h"
#include "engine/render/Drawable.h"
#include "game/battle/BattleController.h"
#include "game/battle/bonuses/BonusDispatcher.h"
#include "game/battle/bonuses/BonusPoints.h"
#include "game/battle/bonuses/MapBonus.h"
#include "game/core/events/Dispatcher.h"
#include "game/media/quality/QualityManager.h"
#include "game/units/core/VehicleController.h"

#include <fmt/format.h>

REGISTER_COMPONENT(BonusItem);

constexpr float MAX_DROP_HEIGHT = 200;

void BonusItem::TankEffect::Describe(Fields& field)
{
    field("type", type);
    field("modType", modType);
    field("value", value);
    field("duration", duration);
    field("icon", icon);
}

void BonusItem::Describe(Fields& field)
{
    field.Required("bonusType", bonusType);
    field("rotationSpeed", rotationSpeed);
    field("levitationHeight", levitationHeight);
    field("shadow", shadow);
    field.Required("effect", effect);
    field("terrainMask", terrainMask);
    field("tankEffect", tankEffect);
}

void BonusItem::OnNetworkCreated(const NetworkCreation& creation)
{
    networkView = creation.networked;
    renderers = Object().GetAllInChildren<Drawable>();
    info = *ItemAt(creation.data, 0).As<std::shared_ptr<BonusInfo>>();

    BonusDispatcher::RegisterBonusItem(this);
    // Each client keeps its own list of free points, so each one locks the point here. On a client
    // that already locked it through GetRandomPoint, this changes nothing.
    if (info.pointIndex > 0)
        BonusPoints::LockPoint(info.pointIndex);

    Object().SetName(fmt::format("Bonus_{}", Id()));
    if (const Ref<BonusDispatcher> dispatcher = BonusDispatcher::Instance())
        Object().SetParent(&dispatcher->Object());
    // The height comes before MapBonus::Show, which puts the announcement at the position the
    // object has by then.
    SetHeight();

    const Ref<MapBonus> mapBonus = Object().Get<MapBonus>();
    // Kept for OnDestroy, which lowers the count for map bonuses only.
    isMapBonus = mapBonus != nullptr;
    // A map bonus shows itself when its time comes. Any other shows at once, but only to a player
    // who has a unit that is not younger than the bonus.
    if (mapBonus)
        mapBonus->Show();
    else
        SetVisible(BattleController::MyVehicle() && !AppearedBeforeMe());
}

void BonusItem::OnUpdate()
{
    // Scaled by the frame time: at 60 degrees a second, a frame of 0.02 seconds turns it by 1.2
    // degrees.
    Object().SetRotation(Euler(0, rotationSpeed * Time::Delta(), 0) * Object().Rotation());
}

void BonusItem::OnDestroy()
{
    if (info.pointIndex > 0)
        BonusPoints::UnlockPoint(info.pointIndex);
    BonusDispatcher::UnRegisterBonusItem(this);

    const RealtimeState state = Realtime::State();
    const bool isConnected = state == RealtimeState::ConnectedToMasterServer || state == RealtimeState::Joined;
    // Only a connected master goes on, so one removal lowers the count once, and objects cleared
    // away after a lost connection do not lower it at all.
    if (!networkView || !Realtime::IsMaster() || !isConnected)
        return;

    if (isMapBonus)
        BonusDispatcher::SetMapBonusCount(BonusDispatcher::MapBonusCount() - 1);
    Dispatcher::Send(EventId::BonusDestroyed, EventInfo_II(static_cast<int>(bonusType), Id()));
}

bool BonusItem::AppearedBeforeMe() const
{
    // A bonus that appeared at the very moment of the unit's creation does not count as earlier.
    return info.appearanceTime < BattleController::MyCreationTime();
}

void BonusItem::SetHeight()
{
    // A template without a terrain mask leaves the bonus at the height where it was created.
    if (terrainMask == 0)
        return;

    // With ground at height 12 and a levitationHeight of 1, the bonus ends up at 13. Ground more
    // than MAX_DROP_HEIGHT below counts as none.
    if (const auto ground = Physics::Raycast(Object().Position(), Axis::DOWN, MAX_DROP_HEIGHT, terrainMask)) {
        bonusPosition = ground->point + Axis::UP * levitationHeight;
        Object().SetPosition(bonusPosition);
    } else if (Realtime::IsMaster()) {
        DestroyEverywhere();
    }
}

void BonusItem::SetIsTaken(bool taken)
{
    isTaken = taken;
    SetVisible(!taken);
}

void BonusItem::SetVisible(bool visible)
{
    Object().SetLayer(Layer::NumberOf(visible ? Layer::Key::Bonus : Layer::Key::ParallelWorld));
    // Visible() reads the state of this effect, so it must be switched together with the layer and
    // the renderers.
    effect->SetActive(visible);
    // The shadow shows at quality level 0 only.
    if (shadow)
        shadow->SetActive(visible && QualityManager::CurrentQualityLevel() == 0);
    for (const Ref<Drawable>& renderer : renderers)
        renderer->SetEnabled(visible);
}

void BonusItem::Activate(const Ref<VehicleController>& soldier)
{
    const int layer = soldier->Object().Layer();
    const bool countsHere = layer == BattleController::PlayerLayer() || Realtime::IsMaster();
    // The layer, availability and death of the unit rule out a touch on the master as well as on
    // the player's own client.
    if (layer == BattleController::ParallelWorldLayer() || !countsHere || !soldier->IsAvailable() || soldier->IsDead())
        return;

    // The effect does not wait for the grant, and stays if another unit wins the bonus.
    if (tankEffect.type != EffectDataParameterType::None) {
        const auto& [type, modType, value, duration, icon] = tankEffect;
        soldier->ApplyEffect(
            VehicleEffect(0, type, modType, value, duration, Realtime::NetworkTime(), bonusType, icon));
    }
    const EventInfo_II touch(Id(), soldier->PlayerId());
    Dispatcher::Send(EventId::TryingTakeItem, touch, EventTargetType::ToAll);
    // The relay may already have given this client the role before he hears of it. Then neither he, who heard his own
    // touch too early, nor the old master, who hears it too late, grants it. Addressed to the master as well, it
    // reaches whoever holds the role when the relay passes it on; the copy that comes second finds the bonus gone.
    if (!Realtime::IsMaster())
        Dispatcher::Send(EventId::TryingTakeItem, touch, EventTargetType::ToMaster);
}
