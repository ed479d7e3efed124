/*
 * Runs a device that a unit places on the battlefield, from its creation over the network to its
 * death effects. Creation fills in the lifetime and armor from the consumable, enters the device
 * in the battle's table under its view id and puts it on the ground. Every copy hears shell hits
 * and watches the clock, but only the owner's copy decides on damage and removal; the others
 * follow through remote calls and the network's destruction. A view id of zero means that the
 * device is not yet created on the network, and several methods rely on that. Event subscriptions
 * last from OnWake to OnDestroy.
 */
#include "game/units/devices/BaseTurret.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/realtime/Realtime.h"
#include "engine/scene/Scenes.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/core/components/SoundSetItem.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/events/EventInfo.h"
#include "game/core/extensions/AudioSourceExtensions.h"
#include "game/media/pools/PoolManager.h"
#include "game/media/pools/PoolObject.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/core/TankData.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/TurretIndicator.h"
#include "game/units/effects/VehicleEffect.h"
#include "game/units/weapons/ShellType.h"

namespace {

constexpr int SUBSCRIPTION_PRIORITY = 3;
constexpr float HIT_EFFECT_CLEARANCE = 0.1f;

} // namespace

void BaseTurret::Describe(Fields& field)
{
    field("appearingTime", appearingTime);
    field("duration", duration);
    field("maxArmor", maxArmor);
    field("indicator", indicator);
    field("explosionEffectPath", explosionEffectPath);
    field("hitEffectPath", hitEffectPath);
    field("deathSounds", deathSounds);
    field("hitSounds", hitSounds);
    field("isThrowing", isThrowing);
    // These registrations tie the two remote call names to their handlers; the calls sent through
    // networkView below depend on them.
    field.Method(BIND(ChangeHealth), RPC_CHANGE_HEALTH);
    field.Method(BIND(SynchronizeTurret), RPC_SYNCHRONIZE_TURRET);
}

void BaseTurret::OnWake()
{
    networkView = NetworkedObject::Of(*this);
    // The first collider that is not a trigger is taken as the body, since a trigger's bounds
    // would not show the device's real size. If there is none, the aiming and height methods use
    // the object's position.
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
        if (!collider->IsTrigger()) {
            bodyCollider = collider;
            break;
        }
    }
    audioSource = Object().Get<SoundSource>();
    if (hitSounds) {
        // Hit sounds get a source on a child object, so that copying their settings does not
        // overwrite those of the device's own source.
        hitAudioSource = SceneObject::Create("_hitSounds", &Object())->Add<SoundSource>();
        AudioSourceExtensions::CopyProperties(hitAudioSource, *hitSounds);
    }
    Subscribe(true);
}

void BaseTurret::Subscribe(bool subscribe)
{
    // A repeated call with the same value does nothing, so no handler is registered twice.
    if (subscribed == subscribe)
        return;
    subscribed = subscribe;
    // One list of events serves both directions, so a new event is added in one place. Neither
    // lambda captures anything, which lets the conditional turn both into the same function
    // pointer type; a capture would stop this from compiling.
    const auto change = subscribe
                            ? [](EventId id, const Dispatcher::EventSubscribeHandler&
                                                 handler) { Dispatcher::Subscribe(id, handler, SUBSCRIPTION_PRIORITY); }
                            : [](EventId id, const Dispatcher::EventSubscribeHandler& handler) {
                                  Dispatcher::Unsubscribe(id, handler);
                              };
    change(EventId::ShellHit, BIND(OnShellHit));
    change(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    change(EventId::HideEnemy, BIND(OnHideTurret));
    change(EventId::ShowEnemy, BIND(OnShowTurret));
    change(EventId::DestroyAllConsumableObjects, BIND(OnDestroyAllConsumableObjects));
}

void BaseTurret::OnNetworkCreated(const NetworkCreation& creation)
{
    BattleItem::OnNetworkCreated(creation);
    viewId = networkView->ViewId();
    if (!IsConfigured())
        return;
    // Must come before the next two lines, since it may replace the duration and the maximum
    // armor. Created at 100 with a duration of 30, the device ends at 130.
    ApplyParameters();
    endTime = instantiationTime + duration;
    armor = maxArmor;
    BattleController::allTurrets.Set(viewId, this);
    // If the player's unit is not there yet, OnMainTankAppeared prepares the indicator later.
    if (indicator && BattleController::MyVehicle())
        indicator->Init();
    if (!isThrowing)
        PutTurret();
    // A copy that is not the owner's asks the master for the current state. The -1 and the
    // position are only filler, as the master answers with its own values.
    if (!networkView->IsMine())
        networkView->Call(SendTo::Master, RPC_SYNCHRONIZE_TURRET, -1, Object().Position());
}

void BaseTurret::ApplyParameters()
{
    // Without a consumable the values from the described fields stay in force.
    if (!consumableInfo)
        return;
    duration = consumableInfo->duration;
    appearingTime = consumableInfo->activationTime;
    const auto& effects = consumableInfo->effects;
    if (!effects)
        return;
    for (const VehicleEffect& effect : *effects) {
        if (effect.type == EffectDataParameterType::Armor) {
            float value = effect.ModValue();
            // A product is a share of the owner's maximum armor: 0.5 with an owner of 1000 gives
            // 500, and a missing owner gives 0. Other modifiers are taken as the armor itself, and
            // fractions are dropped.
            if (effect.modType == ModifierType::Product)
                value *= owner ? static_cast<float>(owner->MaxArmor()) : 0.0f;
            maxArmor = static_cast<int>(value);
            armor = maxArmor;
        }
        // Every effect is passed on, armor included, though this class does nothing more with it.
        ApplyParameter(effect);
    }
}

void BaseTurret::ApplyParameter(const VehicleEffect& /*effect*/) {}

void BaseTurret::PutTurret()
{
    // Without its owner, or with no ground under him within reach, the device stays where it was made: the ray's
    // empty result would send it to the origin.
    const Ref<Collider> ownerBody = owner ? owner->BodyCollider() : nullptr;
    if (!ownerBody)
        return;
    // The ray starts at the middle of the owner's body and meets only terrain, so the device lands
    // on the ground beneath him and not on another unit.
    const auto ground = Physics::Raycast(ownerBody->WorldBounds().center, {0, -1, 0}, MAX_DISTANCE_CREATE,
                                         BattleController::TerrainLayerMask());
    if (!ground)
        return;
    Object().SetPosition(ground->point);
    // Tilts the device from its present up direction to the slope's normal. The tilt is applied on
    // top of the existing rotation, so its heading is kept as far as the slope allows.
    Object().SetRotation(FromToRotation(Object().Up(), ground->normal) * Object().Rotation());
}

int BaseTurret::ID() const
{
    // Lets the device be identified before OnNetworkCreated has stored the id. With no network
    // view either, the result is 0.
    if (viewId == 0 && networkView)
        return networkView->ViewId();
    return viewId;
}

double BaseTurret::RemainTime() const
{
    return endTime - Realtime::NetworkTime();
}

// Once true it stays true, without further comparison. Created at 100 with an appearing time of 2,
// the device counts as appeared from 102 on.
bool BaseTurret::IsAppeared()
{
    if (!isAppeared)
        isAppeared = Realtime::NetworkTime() >= instantiationTime + appearingTime;
    return isAppeared;
}

float BaseTurret::GetUpY() const
{
    return bodyCollider ? bodyCollider->WorldBounds().Max().y : Object().Position().y;
}

float BaseTurret::GetBottomY() const
{
    return bodyCollider ? bodyCollider->WorldBounds().Min().y : Object().Position().y;
}

// Comes out as 0 without a body collider, because both ends then fall back to the same position.
float BaseTurret::Height() const
{
    return GetUpY() - GetBottomY();
}

Vector3 BaseTurret::AimPoint() const
{
    return bodyCollider ? bodyCollider->WorldBounds().center : Object().Position();
}

Vector3 BaseTurret::CritAimPoint() const
{
    return AimPoint();
}

void BaseTurret::PlayVictimHitEffect(Vector3 point, Vector3 normal)
{
    if (hitEffectPath.empty())
        return;
    // The effect is moved a little along the normal, so that it does not sink into the surface
    // that was hit.
    if (const Ref<PoolObject> effect = PoolManager::GetObject(hitEffectPath))
        effect->SetOrientation(point + normal * HIT_EFFECT_CLEARANCE, LookRotation(normal));
}

// The first successful lookup is kept, and sharing the record lets it outlive the unit. Until the
// owner is found the result is null, and each call tries again.
const TankData* BaseTurret::OwnerRecord() const
{
    if (!ownerRecord)
        if (const Ref<VehicleController> unit = BattleController::FindVehicle(ownerId))
            ownerRecord = unit->data;
    return ownerRecord.get();
}

// Friendship goes by the owner's kept record: a removed bot's devices still spare his team and fight its enemies.
bool BaseTurret::IsFriend(const Ref<VehicleController>& unit) const
{
    if (!unit)
        return false;
    const TankData* mine = OwnerRecord();
    return IsOwner(*unit) || (mine && StaticContainer::AreFriends(*mine, *unit->data));
}

// The same device and devices of one owner are friends even when no record is known. Otherwise
// both records are needed, and a missing one means not a friend.
bool BaseTurret::IsFriend(const BaseTurret& device) const
{
    if (device.ID() == ID() || HasOwnerOf(device))
        return true;
    const TankData* mine = OwnerRecord();
    const TankData* theirs = device.OwnerRecord();
    return mine && theirs && StaticContainer::AreFriends(*mine, *theirs);
}

bool BaseTurret::HasOwnerOf(const BaseTurret& device) const
{
    const TankData* mine = OwnerRecord();
    const TankData* theirs = device.OwnerRecord();
    // The id alone does not settle it: two devices may carry owner id 5 and yet hold different
    // records, if different units had that id in turn. Only when a record is missing does the id
    // decide.
    return device.OwnerID() == ownerId && (!mine || !theirs || mine == theirs);
}

bool BaseTurret::IsOwnersCopy() const
{
    return IsMine();
}

void BaseTurret::OnShellHit(const BattleEvent& event)
{
    const auto& hit = event.As<EventInfo_IIIIV>();
    // Every copy hears the hit, but only the owner's copy goes on, so the damage is counted once.
    if (isDestroyed || !networkView || !IsOwnersCopy() || hit.int1 != ID())
        return;

    const int damage = hit.int2;
    const int attackerId = hit.int3;
    // Only usual shells are checked for their attacker: those from the owner, a friend or an
    // unknown unit do nothing. Other shell types do damage whoever fired them.
    if (static_cast<ShellType>(hit.int4) == ShellType::Usual) {
        const Ref<VehicleController> attacker = BattleController::FindVehicle(attackerId);
        const TankData* mine = OwnerRecord();
        if (!attacker || IsOwner(*attacker) || (mine && StaticContainer::AreFriends(*attacker->data, *mine)))
            return;
    }
    // With armor of 100, damage of 99 leaves 1 and the device survives, while 100 destroys it. The
    // armor is not changed here: the call goes to all, this copy included, and ChangeHealth stores
    // it.
    if (armor - damage < 1)
        return DestroyEverywhere();
    networkView->Call(SendTo::All, RPC_CHANGE_HEALTH, armor - damage);
}

// Receives the new total and not the damage, so a copy whose armor differed is right again after
// the next hit. The point of impact is not sent, so the effect appears at the device itself.
void BaseTurret::ChangeHealth(int health)
{
    armor = health;
    if (!hitEffectPath.empty())
        if (const Ref<PoolObject> effect = PoolManager::GetObject(hitEffectPath))
            effect->SetOrientation(Object().Position(), Object().Rotation());
    if (hitSounds)
        hitSounds->PlayRandom(hitAudioSource);
}

void BaseTurret::SynchronizeTurret(int health, Vector3 position)
{
    // The same call is both request and answer. The master ignores the arguments and sends its own
    // state to all others, not just to the one who asked; for copies that already have these
    // values nothing changes.
    if (Realtime::IsMaster()) {
        networkView->Call(SendTo::Others, RPC_SYNCHRONIZE_TURRET, armor, Object().Position());
        return;
    }
    armor = health;
    // A thrown device keeps its own position; only its armor is taken over.
    if (!isThrowing)
        Object().SetPosition(position);
}

void BaseTurret::OnMainTankAppeared(const BattleEvent& /*event*/)
{
    if (indicator)
        indicator->Init();
}

// Devices are always in sight in this game: hiding and showing enemies leaves them as they are.
void BaseTurret::OnHideTurret(const BattleEvent& /*event*/) {}
void BaseTurret::OnShowTurret(const BattleEvent& /*event*/) {}

void BaseTurret::OnDestroyAllConsumableObjects(const BattleEvent& /*event*/)
{
    if (IsOwnersCopy())
        DestroyEverywhere();
}

void BaseTurret::OnUpdate()
{
    // Until the device has a view id its end time has not been set, so nothing may expire before
    // that.
    if (lifeEnded || !IsConfigured() || viewId == 0 || RemainTime() > 0)
        return;
    // The object can remain for some frames until the network removes it; this flag keeps the
    // request from being sent on each of them.
    lifeEnded = true;
    if (IsOwnersCopy())
        DestroyEverywhere();
}

void BaseTurret::DestroyEverywhere()
{
    if (networkView && IsOwnersCopy())
        networkView->DestroyEverywhere();
}

void BaseTurret::OnDestroy()
{
    // Unsubscribing comes first, so the event sent further down cannot reach a device that is
    // being torn down.
    Subscribe(false);
    // The entry is removed only if it still points to this device, so another one registered under
    // the same id stays in the table.
    if (viewId != 0 && BattleController::allTurrets.GetOr(viewId) == this)
        BattleController::allTurrets.Remove(viewId);
    if (viewId != 0)
        Dispatcher::SendLocalEvent(EventId::TurretKilled, std::make_unique<EventInfo_I>(viewId).get());
    // Listeners have been told by now even when the scene is closing. Only the death effects are
    // skipped then, as they would create objects in a scene that is going away.
    if (isDestroyed || Scenes::IsUnloading())
        return;
    isDestroyed = true;
    OnDestroyed();
    PlayDeath();
}

void BaseTurret::PlayDeath()
{
    if (deathSounds) {
        // The sound plays on a separate object, because this one is being destroyed and would cut
        // it off. That object lives as long as the clip, or goes at once if there is no clip.
        const Ref<SceneObject> dubler = SceneObject::Create(Object().Name() + "_deathDubler");
        dubler->SetPosition(Object().Position());
        const Ref<SoundSource> source = dubler->Add<SoundSource>();
        AudioSourceExtensions::CopyProperties(source, *deathSounds);
        const std::shared_ptr<SoundClip> clip = deathSounds->GetRandom();
        if (clip) {
            source->PlayOneShot(clip);
            dubler->DestroyAfter(clip->Length());
        } else {
            dubler->Destroy();
        }
    }
    if (!explosionEffectPath.empty())
        if (const Ref<PoolObject> effect = PoolManager::GetObject(explosionEffectPath))
            effect->SetOrientation(Object().Position(), Object().Rotation());
}
