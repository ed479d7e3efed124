// A unit's place in the physical world: its layer, whom its rays hit, and whether it takes part at all.

#include "engine/audio/SoundSource.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/realtime/Realtime.h"
#include "engine/render/Drawable.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/bots/BotDispatcher.h"
#include "game/core/events/Dispatcher.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/IShootable.h"

namespace {

// Clears one layer's bit and keeps the rest: mask 0b1110 without layer 2 is 0b1010. The layer has
// to be a valid bit number, or the shift is undefined.
int Without(int mask, int layer)
{
    return mask & ~(1 << layer);
}

} // namespace

// The layer comes first, because TakeFirstAvailability puts ownLayer on the unit's parts. A bot
// that gets no layer stops here, with no subscription and no masks.
void VehicleController::SetMembership()
{
    if (!TakeOwnLayer())
        return;

    TakeFirstAvailability();
    Dispatcher::Subscribe(EventId::NewLayerInTeamMask, BIND(OnNewLayerInTeamMask));
    // Units of the other team add this layer to their enemy mask on hearing it. The bot's own
    // handler drops it, since the team is its own.
    if (isBot)
        Dispatcher::Send(EventId::NewLayerInTeamMask, EventInfo_II(TeamId(), ownLayer));
    if (const Ref<SceneObject> zones = CritZones())
        zones->SetTag("CritZone");
    if (GameData::IsTeamMode())
        Dispatcher::Send(EventId::TeamChange);
    if (!IsMain())
        Object().SetTag(IsMainsFriend() ? "Friend" : "Enemy");
    ResetMasksNextFrame();
}

// Players share three layers, named by their relation to the main player, whereas each bot asks
// for a layer of its own. Layer 0 means that none was given: the bot is removed and false tells
// SetMembership to stop.
bool VehicleController::TakeOwnLayer()
{
    if (!isBot) {
        ownLayer = Layers::Find(IsMain() ? "Player" : IsMainsFriend() ? "Friend" : "Enemy");
        return true;
    }

    ownLayer = BotDispatcher::GetNewBotLayer();
    if (const Ref<BotDispatcher> bots = BotDispatcher::Instance(); bots && ownLayer == 0)
        bots->RemoveBot(this, false);
    return ownLayer != 0;
}

// The owner's unit starts available. Any other takes the published value, and a missing one counts
// as unavailable; existanceSynchronized then stays false, so that SyncExistance can still supply
// it once.
void VehicleController::TakeFirstAvailability()
{
    if (IsMine())
        return SetIsAvailable(true);

    const WireValue exists = PublishedValue(StatisticKey::Existance);
    SetIsAvailable(exists.Or(false));
    existanceSynchronized = exists.Is<bool>();
}

Routine VehicleController::ResetMasksNextFrame()
{
    co_await NextFrame();
    ResetMasks();
}

// Assigns the masks anew instead of adding to them, so whatever the layer events changed before is
// replaced by what the dispatcher knows now.
void VehicleController::ResetMasks()
{
    const int allBots = BotDispatcher::BotsCommonMask();
    // One minus the team is the opposing team: 0 gives 1 and 1 gives 0. Without teams every bot is
    // an enemy except the unit itself.
    const int enemyBots = GameData::IsTeamMode() ? BotDispatcher::GetBotsLayerMaskForTeam(WrappingSubtract(1, TeamId()))
                                                 : Without(allBots, ownLayer);
    enemyLayerMask = EnemyPlayerLayers() | enemyBots;

    // Other players share their layers, so those cannot be left out of their rays.
    hitMask = IsMain() || isBot ? Without(BattleController::HitMask(), ownLayer) : BattleController::HitMask();
    othersLayerMask = Without(Layers::Mask({"Enemy", "Friend", "Player"}) | allBots, ownLayer);
}

// The layers are named from the main player's side, so they have to be turned round for his
// enemies: to them, Player and Friend are the hostile layers. Without teams all three count, even
// the unit's own, because other players may share it.
int VehicleController::EnemyPlayerLayers() const
{
    if (IsMain())
        return StaticContainer::EnemyLayerMask();
    if (!GameData::IsTeamMode())
        return Layers::Mask({"Player", "Friend", "Enemy"});
    return IsMainsFriend() ? StaticContainer::EnemyLayerMask() : Layers::Mask({"Player", "Friend"}).bits;
}

// Gives the layer only if it concerns an opponent in a team battle. The range check also keeps the
// shifts in both callers valid: a layer of -1 yields nothing.
std::optional<int> VehicleController::GetLayerOnChange(const EventInfo_II& change) const
{
    const int team = change.int1;
    const int layer = change.int2;
    if (!GameData::IsTeamMode() || team == TeamId() || layer < 0 || layer >= Layers::COUNT)
        return std::nullopt;
    return layer;
}

void VehicleController::OnNewLayerInTeamMask(const EventInfo_II& change)
{
    if (const std::optional<int> layer = GetLayerOnChange(change))
        enemyLayerMask |= 1 << *layer;
}

void VehicleController::OnOffLayerInTeamMask(const EventInfo_II& change)
{
    if (const std::optional<int> layer = GetLayerOnChange(change))
        enemyLayerMask = Without(enemyLayerMask, *layer);
}

void VehicleController::SetIsAvailable(bool available)
{
    isAvailable = available;
    SetIsVisible(available);
    ApplyAvailability();
}

// Leaves the renderers as they are, so a unit can leave the physical world and still be drawn, or
// return to it unseen.
void VehicleController::SetIsAvailableWithoutVisible(bool available)
{
    isAvailable = available;
    ApplyAvailability();
}

// Accepts one value, and only for units owned elsewhere. Once a value is known, from here or from
// TakeFirstAvailability, later calls are ignored.
void VehicleController::SyncExistance(bool exists)
{
    if (IsMine() || existanceSynchronized)
        return;

    SetIsAvailable(exists);
    existanceSynchronized = true;
}

void VehicleController::ApplyAvailability()
{
    SetIsInParallelWorld(!isAvailable);
    if (selfObstacle)
        selfObstacle->SetEnabled(isAvailable);
    // Physics moves the body only on the owner's copy and only while the unit is available. On
    // every other client it stays kinematic.
    if (rb)
        rb->SetKinematic(!IsMine() || !isAvailable);
    Dispatcher::Send(EventId::TankAvailabilityChanged, EventInfo_II(PlayerId(), isAvailable ? 1 : 0));

    if (engineAudio)
        isAvailable ? engineAudio->Play() : engineAudio->Stop();
    if (turretController)
        turretController->StopTurretAudio();
    if (IsMine())
        PublishAvailability();
}

void VehicleController::PublishAvailability()
{
    // Compared first, so that an unchanged value is not sent over the network again.
    if (PublishedValue(StatisticKey::Existance) != WireValue(isAvailable))
        SetCustomProperties(StatisticKey::Existance, isAvailable);
}

bool VehicleController::IsInParallelWorld() const
{
    return Object().Layer() == StaticContainer::ParallelWorldLayer();
}

void VehicleController::SetIsInParallelWorld(bool inParallelWorld)
{
    const int layer = inParallelWorld ? StaticContainer::ParallelWorldLayer() : ownLayer;
    // In the ordinary world the bumper keeps a layer of its own; in the parallel world it goes
    // along with the other parts, or it would still be met there.
    const int bumperLayer = inParallelWorld ? layer : Layers::Find("TankBumper");
    Object().Walk([&](SceneObject& part) {
        part.SetLayer(bumper == &part ? bumperLayer : layer);
        return true;
    });
}

void VehicleController::SetIsVisible(bool visible)
{
    // Stores the new value and compares the old one in a single step, so the renderers are touched
    // only on a real change.
    if (std::exchange(isVisible, visible) == visible)
        return;

    for (const Ref<Drawable>& renderer : renderers) {
        if (renderer)
            renderer->SetEnabled(visible);
    }
}

bool VehicleController::IsSeenByCamera() const
{
    // Only the first renderer is asked, and it stands for the whole unit. A unit with no renderers
    // counts as unseen.
    return !renderers.empty() && renderers.front() && renderers.front()->IsSeen();
}

void VehicleController::EnableRigidbody(bool on)
{
    if (!rb)
        return;

    rb->SetKinematic(!on);
    rb->SetContinuous(on);
}
