/*
 * Assembles a soldier from his template and drives his updates. SetUp wires events, colliders,
 * sound sources and physics; UpdateUnit then moves him if this client owns him and otherwise plays
 * back his received states, and works the gunsight for the main soldier alone. The weapon's model
 * arrives separately through GetWeaponParams, so the methods that use weaponKit check it first.
 * Hit and grenade sounds come from objects of their own, which can be placed away from him and
 * which OnDestroy has to remove.
 */
#include "game/units/soldier/SoldierController.h"

#include "engine/animation/BodyAnimator.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/bonuses/BonusItem.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/bots/BotDispatcher.h"
#include "game/bots/brain/AutoMode.h"
#include "game/bots/waypoints/WaypointsManager.h"
#include "game/core/components/SoundSetItem.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/extensions/AudioSourceExtensions.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/media/audio/interface/BattleSoundManager.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/units/engine_sound/VehicleStateDispatcher.h"
#include "game/units/kits/IKController.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/kits/WeaponsSpawner.h"
#include "game/units/weapons/FirearmsController.h"

#include <limits>

REGISTER_COMPONENT(SoldierController);

namespace {

// Without a sound set the source keeps its default settings. The grenade source is made that way,
// as its set comes with each call of PlayGrenadeSound.
Ref<SoundSource> AddSource(SceneObject& object, const std::shared_ptr<SoundSetItem>& sounds)
{
    const Ref<SoundSource> source = object.Add<SoundSource>();
    if (sounds)
        AudioSourceExtensions::CopyProperties(source, *sounds);
    return source;
}

// The source's object hangs under the sound manager, or has no parent if there is none. It is
// never a child of the soldier, so it neither moves nor goes with him.
Ref<SoundSource> CreateLooseSource(std::string name, const std::shared_ptr<SoundSetItem>& sounds)
{
    const Ref<BattleSoundManager> manager = BattleSoundManager::Instance();
    return AddSource(*SceneObject::Create(std::move(name), manager ? &manager->Object() : nullptr), sounds);
}

} // namespace

// Both are defined here because the header only declares VehicleStateDispatcher, and a unique_ptr
// needs the complete type to delete it.
SoldierController::SoldierController() = default;
SoldierController::~SoldierController() = default;

void SoldierController::Describe(Fields& field)
{
    VehicleController::Describe(field);
    // Fields entered without Required may be absent from a template, which is why stepAudioSource
    // and autoMode are tested before use.
    field.Required("animator", animator);
    field("grenadeHolder", grenadeHolder);
    field.Required("weaponHolderInHand", weaponHolderInHand);
    field.Required("ikController", ikController);
    field.Required("weaponSpawner", weaponSpawner);
    field.Required("bodyColliderStandalone", bodyColliderStandalone);
    field.Required("bodyColliderMobile", bodyColliderMobile);
    field.Required("headCollider", headCollider);
    field("stepAudioSource", stepAudioSource);
    field("deathSounds", deathSounds);
    field("autoMode", autoMode);
    field("rotationSpeedInZoom", rotationSpeedInZoom);
    field("beforeFadeTime", beforeFadeTime);
    field("headBoxRaduisMobile", headBoxRaduisMobile);
    field("rotationSpeed", rotationSpeed);
    field("xAxisAcceleration", xAxisAcceleration);
    field("yAxisAcceleration", yAxisAcceleration);

    // Bound for calls by name through the network view. OnCollisionStarted sends
    // COLLIDE_INFORM_NAME, so that text and the method's name here must change together.
    field.Method(BIND(Run));
    field.Method(BIND(Reload));
    field.Method(BIND(CollideInform));
    field.Method(BIND(OnExplosionHit));
    field.Method(BIND(CountKillAssist));
}

bool SoldierController::SetUp(const NetworkCreation& creation)
{
    SubscribeToEvents();
    stateDispatcher = std::make_unique<VehicleStateDispatcher>();
    stateDispatcher->Init(this);
    defaultWeaponPos = weaponSpawner->Object().LocalPosition();
    if (!VehicleController::SetUp(creation))
        return false;

    if (Device::IsHandheld())
        FitCollidersToHandheld();
    CreateSoundSources();
    // Only a bot that this client owns goes without an obstacle: he is steered through a
    // navigation agent, which would find the obstacle on the very spot where he stands.
    if (!IsBot() || !IsMine())
        CreateNavigationObstacle();
    if (IsMine())
        SetAnimatorScales();
    bonusLayer = Layers::Find("Bonus");
    CheckForDead();
    SetUpPhysics();
    return true;
}

void SoldierController::SubscribeToEvents()
{
    Dispatcher::Subscribe(EventId::MassRespawn, BIND(ForceRespawn));
    Dispatcher::Subscribe(EventId::TankJoinedBattle, BIND(TankJoinedBattleHandler));
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(CheckForDead));
    Dispatcher::Subscribe(EventId::TankRespawned, BIND(OnTankRespawned));
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    Dispatcher::Subscribe(EventId::StartHandAnimation, BIND(HandAnimationHandler));
    Dispatcher::Subscribe(EventId::OnPunchActivated, BIND(OnPunchActivated));
}

Ref<IShootable> SoldierController::GetTurret(VehicleController&)
{
    // Kept under its own type as well as returned as the interface, because the soldier later asks
    // it for things such as the end of a burst.
    firearms = Object().Add<FirearmsController>();
    firearms->SetParams(*this);
    return firearms;
}

void SoldierController::FitCollidersToHandheld()
{
    // A thumb aims worse than a mouse.
    bodyColliderMobile->SetTrigger(true);
    bodyColliderMobile->SetEnabled(true);
    // A trigger holds nothing back, so the standalone capsule stays on beside it to meet walls and
    // other bodies.
    bodyColliderStandalone->SetEnabled(true);
    headCollider->SetSize(Vector3(headBoxRaduisMobile));
}

void SoldierController::CreateSoundSources()
{
    // Without a battle the sets stay null. The sources are still created, and the methods that
    // play step and hit sounds test the set first.
    if (const Ref<BattleController> battle = BattleController::Instance()) {
        stepSounds = battle->stepSoundItem;
        hitSounds = battle->hitStandartSoundItem;
        hitBodySounds = battle->hitBodySoundItem;
    }
    hitAudioSource = CreateLooseSource(Object().Name() + "_hitGO", hitSounds);
    hitBodyAudioSource = CreateLooseSource(Object().Name() + "_hitBodyGO", hitBodySounds);
    grenadeSource = CreateLooseSource(Object().Name() + "_grenadeSoundGO", nullptr);
    deathAudioSource = AddSource(Object(), deathSounds);
}

void SoldierController::CreateNavigationObstacle()
{
    const Vector3 center = bodyColliderStandalone->Center();
    navigationObstacle = Object().Add<NavigationObstacle>();
    // The obstacle stands on his vertical axis even if the capsule is off it, so the mean of the
    // sideways offsets widens it. A radius of 0.3 with a center of (0.1, 0.9, 0.1) gives 0.4
    // around (0, 0.9, 0).
    navigationObstacle->SetCapsule(bodyColliderStandalone->Radius() + (center.x + center.z) / 2);
    navigationObstacle->SetCenter(Axis::UP * center.y);
}

void SoldierController::RemoveNavigationObstacle()
{
    if (navigationObstacle)
        navigationObstacle->Destroy();
}

void SoldierController::SetUpPhysics()
{
    constexpr float MASS = 1000;
    headCollider->SetTrigger(true);
    // The head is a trigger for bots too; the body settings below are only for soldiers whom
    // physics moves.
    if (IsBot())
        return;

    rb->SetMass(MASS);
    rb->SetAngularDrag(0);
    rb->SetInterpolated(true);
    rb->SetContinuous(true);
    rb->SetKeptUpright(true);
}

void SoldierController::SetCollidersEnabled(bool on)
{
    bodyColliderStandalone->SetEnabled(on);
    headCollider->SetEnabled(on);
    // Goes with the colliders, so that agents don't walk round a soldier who can't be bumped into.
    if (navigationObstacle)
        navigationObstacle->SetEnabled(on);
}

void SoldierController::OnStart()
{
    if (const Ref<ProfileInfo> profile = ProfileInfo::Instance(); profile && profile->IsBattleTutorial())
        UseTutorialParameters();
    // The first life is protected as the later ones are: the bots may already be standing at his spawn point.
    if (IsMain())
        RespawnInvulnerability();
    CallRepeating(1, 1, BIND(OnSecondTick));
}

void SoldierController::UseTutorialParameters()
{
    constexpr float RATE_OF_FIRE = 450;
    constexpr int ATTACK = 100;
    SetROF(RATE_OF_FIRE);
    SetAttack(ATTACK);

    // The values that were published before the creation are still on their way back.
    if (IsMine()) {
        SetCustomProperties(StatisticKey::RoF, RATE_OF_FIRE);
        SetCustomProperties(StatisticKey::Attack, ATTACK);
    }
}

void SoldierController::OnSecondTick()
{
    if (IsMine() && IsAvailable())
        UpdateVehicleBonusEffects();
}

void SoldierController::UpdateUnit()
{
    // Comes before the early return, so his protection is still updated while he is inactive or
    // unavailable.
    if (IsMine())
        UpdateInvulnerability();
    // The order matters: WatchInactivity runs only with a network view, but also for a soldier who
    // is unavailable.
    if (!networkView || WatchInactivity() || !IsAvailable())
        return;

    if (IsMine()) {
        MovePlayer();
    } else {
        MoveClone();
        CloneGunsight();
    }

    // The bots that this client owns are its own too and have been moved above, but only the main
    // soldier works the gunsight here.
    if (!IsMain())
        return;
    if (autoMode)
        BotGunsight();
    else
        Gunsight();
}

void SoldierController::OnDestroy()
{
    for (const Ref<SoundSource>& source : {hitAudioSource, hitBodyAudioSource, grenadeSource}) {
        // A source is null if SetUp stopped before CreateSoundSources.
        if (source)
            source->Object().Destroy();
    }
    VehicleController::OnDestroy();
}

void SoldierController::OnCollisionStarted(const Collision& collision)
{
    if (networkView && LayerMask(BotDispatcher::BotsCommonMask()).Has(collision.other->Object().Layer()))
        networkView->Call(SendTo::All, COLLIDE_INFORM_NAME, PlayerId());
}

void SoldierController::OnTriggerEntered(Collider& other)
{
    // Only the owner's client activates a bonus; otherwise every client that sees the contact
    // would do so.
    if (!IsMine() || other.Object().Layer() != bonusLayer)
        return;
    // The collider may sit on a child of the bonus, so its parents are searched.
    if (const Ref<BonusItem> bonus = other.Object().GetInParents<BonusItem>())
        bonus->Activate(this);
}

InfluenceData SoldierController::GridPosition() const
{
    constexpr int NOWHERE = std::numeric_limits<int>::min();
    const Vector3 point = WaypointsManager::GetClosestPoint(turret->Position());
    // The largest float in x means that no waypoint was found. It is caught before rounding
    // because it doesn't fit an int. A point of (12.4, 0, -3.6) becomes {12, -4}.
    if (point.x == std::numeric_limits<float>::max())
        return {NOWHERE, NOWHERE};
    return {RoundToInt(point.x), RoundToInt(point.z)};
}

Ref<SceneObject> SoldierController::Body() const
{
    // Null until the animator is set, so callers have to expect no body.
    return animator ? &animator->Object() : nullptr;
}

Ref<Collider> SoldierController::BodyCollider() const
{
    return bodyColliderStandalone;
}

Ref<Collider> SoldierController::CritCollider() const
{
    return headCollider;
}

Vector3 SoldierController::AimPoint() const
{
    return bodyColliderStandalone->WorldBounds().center;
}

Vector3 SoldierController::CritAimPoint() const
{
    return headCollider->WorldBounds().center;
}

Ref<WeaponKit> SoldierController::CurrentWeapon() const
{
    return weaponSpawner->CurrentWeapon();
}

void SoldierController::SetIsVisible(bool visible)
{
    VehicleController::SetIsVisible(visible);
    if (weaponKit)
        weaponKit->SetIsVisible(visible);
}

void SoldierController::GetWeaponParams(const Ref<WeaponKit>& kit, const Ref<SceneObject>& leftTarget,
                                        const Ref<SceneObject>& rightTarget, const Ref<SceneObject>& lookTarget,
                                        const Ref<SceneObject>& muzzle)
{
    weaponKit = kit;
    cannonEnd = muzzle;
    // Must be set before SetTargets, which receives the field.
    horn = kit->hornObject;
    ikController->SetTargets(leftTarget, rightTarget, lookTarget, horn);
    if (GameData::IsGame(Game::Lumbrook))
        ikController->SetExtraPoints(kit->horn, kit->shutter);

    // The model may come while he is hidden, and must not hang in the air alone.
    kit->SetIsVisible(IsVisible());
}

void SoldierController::SetKitGravity(bool on)
{
    if (weaponKit)
        weaponKit->SetGravity(on);
}

void SoldierController::ReleaseWeapon()
{
    SetIsAiming(false);
    SetKitGravity(true);
}

void SoldierController::ResetGunPosition()
{
    if (weaponKit)
        weaponKit->ResetLocalPosition();
}

void SoldierController::OnAimingStatusChange(bool on)
{
    if (weaponKit)
        weaponKit->Aiming(on);
    SetAiming(on);
}

void SoldierController::SetOnReloadParams(bool start)
{
    // The sight on the screen belongs to the main soldier, so another soldier's reload must not
    // hide it. The animation below runs for everyone.
    if (const Ref<BattleGUI> hud = BattleGUI::Instance(); IsMain() && hud && hud->StaticGunsight())
        hud->StaticGunsight()->SetAlpha(start ? 0 : 1);
    SetReload(start);
}

void SoldierController::PlayReloadSound(bool start)
{
    if (weaponKit)
        weaponKit->PlayReloadSound(start);
}

void SoldierController::PlaySound(const std::shared_ptr<SoundClip>& clip, Vector3 position)
{
    AudioDispatcher::PlayClipAtPosition(clip, position);
}

void SoldierController::PlayAt(const Ref<SoundSource>& source, const SoundSetItem* sounds, Vector3 position)
{
    // Covers a battle without sound sets and a soldier whose sources were never made.
    if (!source || !sounds)
        return;
    // Moved before playing, since the source still stands where its last sound was placed.
    source->Object().SetPosition(position);
    sounds->PlayRandom(source);
}

void SoldierController::StepSound()
{
    if (IsAvailable() && IsAlive() && stepSounds && stepAudioSource)
        stepSounds->PlayRandom(stepAudioSource);
}

void SoldierController::PunchHitSound()
{
    if (hitBodySounds)
        hitBodySounds->PlayRandom(hitBodyAudioSource);
}

void SoldierController::PlayGrenadeSound(Vector3 position, const SoundSetItem& sounds)
{
    PlayAt(grenadeSource, &sounds, position);
}
