#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "game/bots/influence/IPropagator.h"
#include "game/units/core/VehicleController.h"
#include "game/units/soldier/SoldierStateRing.h"

class AutoMode;
class ConsumableInfo;
class Grenade;
class FirearmsController;
class IKController;
class SoldierBotAI;
class SoundSetItem;
class VehicleStateDispatcher;
class WeaponsSpawner;
struct EventInfo_I;
struct EventInfo_IIB;

namespace engine {
class BodyAnimator;
class CapsuleCollider;
} // namespace engine

/// The infantry soldier. The owner moves and aims him, from the controls or from a bot's brain; every other client
/// plays his states back a little late. See docs/soldiers.md.
class SoldierController : public VehicleController, public IPropagator, public ContactListener {
public:
    static constexpr float RECENTLY_RESPAWNED_TIME_TEAM = 2;
    static constexpr float STARTING_AIMING_TIME = 0.5f;
    static constexpr float BEGIN_FALL = 1.2f;
    static constexpr float LADDER_SPEED_SLIP_LIMIT = 0.8f;
    static constexpr double INTERPOLATION_BACK_TIME = 0.36;
    static constexpr const char* COLLIDE_INFORM_NAME = "CollideInform";

    // What the clips do at their normal speed.
    static constexpr float AVERAGE_SPEED = 1.831f;
    static constexpr float AVERAGE_RUN_SPEED = 3.243f;
    static constexpr float AVERAGE_RELOAD_TIME = 2.167f;

    SoldierController();
    ~SoldierController() override;

    void Describe(Fields& field) override;

    int PlayerId() const override { return VehicleController::PlayerId(); }
    int TeamId() const override { return VehicleController::TeamId(); }
    bool IsAlive() const override { return VehicleController::IsAlive(); }
    InfluenceData GridPosition() const override;

    // His parts.

    Ref<SceneObject> Body() const override;
    Ref<SceneObject> Turret() const override { return turret; }
    Ref<SceneObject> ShotPoint() const override { return shotPoint; }
    Ref<SceneObject> CannonEnd() const override { return cannonEnd; }
    Ref<Collider> BodyCollider() const override;
    Ref<Collider> CritCollider() const override;
    Vector3 AimPoint() const override;
    Vector3 CritAimPoint() const override;
    const Ref<FirearmsController>& Firearms() const { return firearms; }
    /// None until the spawner has made the model.
    Ref<WeaponKit> CurrentWeapon() const;
    void SetIsVisible(bool visible) override;
    void RemoveNavigationObstacle();

    // His weapon's model.

    /// The kit calls it as it is bound.
    void GetWeaponParams(const Ref<WeaponKit>& kit, const Ref<SceneObject>& leftTarget,
                         const Ref<SceneObject>& rightTarget, const Ref<SceneObject>& lookTarget,
                         const Ref<SceneObject>& muzzle);
    void ReleaseWeapon();
    void ResetGunPosition() override;
    void SetOnReloadParams(bool start) override;
    void PlayReloadSound(bool start);

    // Sounds.

    static void PlaySound(const std::shared_ptr<SoundClip>& clip, Vector3 position);
    void StepSound();
    void PunchHitSound();
    void PlayGrenadeSound(Vector3 position, const SoundSetItem& sounds);

    // Movement (SoldierMovement.cpp).

    float TurretAxisControl() const override;
    float XAxisControl() const override;
    float YAxisControl() const override;
    bool FirePrimaryBtn() const override;
    void MovePlayer() override;
    bool IsMove() const { return isMove; }
    void SetIsMove(bool value) { isMove = value; }
    bool IsTryRun() const { return tryRun; }
    /// A change is sent to everybody.
    void SetIsTryRun(bool value);
    virtual Vector3 GetAdjustedVelocity() const;
    float RotationSpeed() const override;
    float ZoomRotationSpeed() const override;
    float XAxisAcceleration() const override { return xAxisAcceleration; }
    float YAxisAcceleration() const override { return yAxisAcceleration; }
    /// The spine's turn and tilt, in radians, for a direction in the body's frame.
    static Vector2 GetAimingDirection(Vector3 local);

    // The animator (SoldierAnimation.cpp).

    void UpdateAnimatorParams(int playerId, float speed, float reloadTime) override;
    virtual void SetRunFactor(float speed);
    /// How much faster than normal he walks and throws.
    float SpeedFactor() const { return speedFactor; }
    void SetControls(Vector2 axes);
    void SetAimingAngles(Vector2 radians);
    void SetStopDirection(Vector2 axes);
    void SetRun(bool on);
    void SetSprint(bool on);
    void SetAiming(bool on);
    void SetReload(bool on);
    void SetFire(bool on);
    void SetFireBurstEffect(bool on);
    void SetThrow(bool on);
    void SetIsGrenade(bool on);
    void SetPunch(bool on);
    void SetDeath(bool on);
    void SetGrenadeHit();
    void SetLandmineHit();
    void ClearFlagsAnimator();

    // The network state (SoldierReplication.cpp).

    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state, const Sent& sent) override;
    void MoveClone() override;

    // Aiming and shooting (SoldierGunsight.cpp, SoldierShots.cpp).

    /// Far along his view.
    Vector3 CamSightPoint() const override { return camSightPoint; }
    /// Where a shot would land.
    Vector3 GunSightPoint() const { return gunSightPoint; }
    bool HasHit() const { return hasHit; }
    const RayHit& AimingHit() const { return gunsightHit; }
    /// A target is under his sight.
    bool HasAimed() const { return hasAimed; }
    void Gunsight();
    void BotGunsight();
    virtual void CloneGunsight();
    /// For how many looks a bot keeps firing at a target without looking again.
    void SetAimingDecision(int attempts) { aimingDecisionInertiaLimit = attempts; }

    bool FirePermission() const { return firePermission; }
    void SetFirePermission(bool value) { firePermission = value; }
    void SetShootingMode() override;
    void Shoot(int victimId, int attackerId, Vector3 point, Vector3 normal, int damage, bool hit,
               Ref<Collider> collider) override;
    /// On the owner: has every client reload his firearm.
    void ForceReload();
    void Punch() override;

    // Throws of grenades and devices (SoldierThrows.cpp).

    /// A consumable asks for its throw: kind 0 is a grenade, any other a device.
    void ThrowConsumableHandler(int itemType, std::string templateName, std::shared_ptr<ConsumableInfo> record);
    void BotGrenadeHandler();
    void BotDroneHandler(std::string templateName, int consumableId);
    /// The grenade in his hand has touched a wall: it drops.
    void UnexpectedThrow();
    /// True while he holds a grenade, whose small collider this switches on.
    bool CheckGrenade();
    float ActualLength() const { return actualLength; }

    // Death and respawn (SoldierDamage.cpp, SoldierRespawn.cpp).

    void Death(int playerId) override;
    /// A blast has reached him.
    void OnExplosionHitEvent(const SceneObject& explosion);
    void Respawn(Vector3 position, Quaternion rotation, bool restoreLife, bool firstTime, int playerId) override;
    bool RecentlyRespawned() const { return recentlyRespawned; }
    /// One who is created without armour waits for his respawn.
    void CheckForDead();

    // From the template.
    Ref<BodyAnimator> animator;
    Ref<SceneObject> grenadeHolder;
    Ref<SceneObject> weaponHolderInHand;
    Ref<IKController> ikController;
    Ref<WeaponsSpawner> weaponSpawner;
    Ref<CapsuleCollider> bodyColliderStandalone;
    Ref<CapsuleCollider> bodyColliderMobile;
    Ref<BoxCollider> headCollider;
    Ref<SoundSource> stepAudioSource;
    std::shared_ptr<SoundSetItem> deathSounds;
    Ref<AutoMode> autoMode;
    Ref<SoldierBotAI> soldierBotAI; ///< Of a bot, and of a player's soldier in auto mode.

    bool isSprint = false; ///< The sprint is playing; `IsSprinting` only allows it.

protected:
    bool SetUp(const NetworkCreation& creation) override;
    Ref<IShootable> GetTurret(VehicleController& unit) override;
    void OnStart() override;
    void UpdateUnit() override;
    void OnDestroy() override;
    void OnAimingStatusChange(bool on) override;
    void OnVehicleTakesDamage(const EventInfo_U& hit) override;
    void OnCollisionStarted(const Collision& collision) override;
    void OnTriggerEntered(Collider& other) override;
    /// Offers the punch while he stands against an enemy.
    void OnTriggerStayed(Collider& other) override;

    /// He has run into a bot.
    virtual void CollideInform(int /*playerId*/) {}
    virtual void MoveStaticGunsight(Vector3 point);

    Ref<FirearmsController> firearms;

private:
    /// A brain steers him through his navigation agent, and physics does not.
    bool IsSteeredByBrain() const;
    static bool IsBeyondDeadZone(Vector2 axes);

    static void PlayAt(const Ref<SoundSource>& source, const SoundSetItem* sounds, Vector3 position);

    void SubscribeToEvents();
    void FitCollidersToHandheld();
    void CreateSoundSources();
    void CreateNavigationObstacle();
    void SetUpPhysics();
    void SetCollidersEnabled(bool on);
    void SetKitGravity(bool on);
    void UseTutorialParameters();
    void OnSecondTick();

    void MoveBody(Vector2 axes);
    void StepOntoLowEdge(Vector3 velocity);
    void KeepUpright();
    void UpdateMoveFlag(Vector2 axes);
    void MoveBodyRot();
    void StandBodyRot(Vector3 point);
    void SpineRot(Vector3 point);
    void SwayWeapon();
    Routine MoveWeapon(Vector3 goal);
    void StopWeaponSway();
    void WaitForAim();
    void UpdateCurrentSpeeds();
    void Run(int playerId, bool on, const Sent& sent);

    void UpdateAnimatorSprint();
    void ShowStandingTurn(Vector3 point);
    void OnForceResp();

    void SetAnimatorScales();
    void RotateCloneThings(Vector3 point);
    void AfterSetPositionSync(Vector2 controls);
    Routine ShowCloneWhenCaughtUp();
    void ShowClone();

    bool CastSight(Vector3 origin, Vector3 direction, float distance, int mask);
    void OnWeaponAimed();
    bool IsDangerousItem(const Ref<Collider>& collider);
    bool CheckValidTarget();
    void AnnounceAim(int targetId, bool aimed);

    void PlayShotEffect() const;
    void PlayHitEffect(Vector3 point, Vector3 normal) const;
    void DealDamage(const VehicleController& victim, int damage, Vector3 point) const;
    void Reload(int playerId, float time, const Sent& sent);
    Routine RecoverFromPunch();
    bool MayPunch(const Collider& bumper) const;
    void OnPunchActivated(const EventInfo_I& punch);
    Routine PunchHit();
    void StrikeWithFist(SoldierController& victim);

    Routine ThrowGrenade(std::string templateName, std::shared_ptr<ConsumableInfo> record);
    Routine ThrowTurret(std::string templateName, std::shared_ptr<ConsumableInfo> record, int consumableId);
    void StartThrow(bool isGrenade, float length);
    void InterruptReload();
    void AnnounceThrow(float length);
    void GetGrenade(const std::string& templateName, int consumableId);
    bool ShowGrenade();
    void ThrowGrenade(Vector3 direction);
    void EndThrowAtOnce();
    void TakeGunAgain();
    Routine TakeGunAgainLater();
    void HandAnimationHandler(const EventInfo_IIB& hand);
    void CancelThrow();
    void AfterThrowing();
    void RestoreAiming() { SetIsAiming(true); }
    std::string ThrownPath(const std::string& templateName) const;

    void CountTakenHit(ShellType shellType, int damage) const;
    void AnnounceKill(int attackerId, ShellType shellType) override;
    void CountKillAssist(int damage, int attackerId, const Sent& sent);
    void OnExplosionHit(Vector3 position, int playerId);
    void DeathSound();
    Routine Fade();
    void OnTankRespawned(const EventInfo_I& unit);
    void OnMainTankAppeared();
    void TankJoinedBattleHandler(const EventInfo_I& unit);
    void RepublishHealth();

    void ForceRespawn();
    void RespawnWithEverybody();
    void Revive();
    void BeginLife(bool firstTime);
    void AnnounceOwnRespawn();
    void ResetHands();
    Routine ShowAfterRespawn();
    void ClearRecentlyRespawned();
    void CheckForOutline();

    // The throw's timing: the first two are seconds at the normal speed, the rest shares of the throw.
    float normalLength = 1.24f;
    float throwTurretTime = 1.35f;
    float takeGrenade = 0.4f;
    float throwGrenade = 0.06f;
    float takeGunAgain = 0.45f;
    float throwCloseTime = 0.26f;
    float DIFF = 1; ///< How far a dropped grenade moves towards his weapon, in metres.
    Routine throwing;
    float actualLength = 0;
    Ref<SceneObject> grenadeObj;
    Ref<Grenade> grenade;
    bool throwInterruptedReload = false;

    // From the template.
    float rotationSpeedInZoom = 0.7f;
    float beforeFadeTime = 2;
    float headBoxRaduisMobile = 0.5f;
    float rotationSpeed = 10; ///< In radians a second.
    float xAxisAcceleration = 0;
    float yAxisAcceleration = 0;

    std::unique_ptr<VehicleStateDispatcher> stateDispatcher;
    Ref<NavigationObstacle> navigationObstacle;
    Ref<SceneObject> cannonEnd;
    Ref<SceneObject> horn;
    int bonusLayer = -1;

    std::shared_ptr<SoundSetItem> stepSounds;
    std::shared_ptr<SoundSetItem> hitSounds;
    std::shared_ptr<SoundSetItem> hitBodySounds;
    // These three stand apart from him, wherever his last shot or grenade has landed.
    Ref<SoundSource> hitAudioSource;
    Ref<SoundSource> hitBodyAudioSource;
    Ref<SoundSource> grenadeSource;
    Ref<SoundSource> deathAudioSource;

    bool isMove = false;
    bool tryRun = false;
    Vector2 prevAxis;
    float speedFactor = 1;
    float curMaxSpeed = 0;
    float curMaxRotationSpeed = 0;
    Vector2 aimingAngles; ///< A copy's are those that it plays back.
    Vector3 defaultWeaponPos;
    bool runLeft = false; ///< The weapon has swayed aside.
    Routine moveWeaponStream;

    bool firePermission = true;
    bool startAiming = false; ///< After a reload, until he may fire again.
    float waitinTime = 0;
    bool isAutoFire = false;

    SoldierStateRing bufferedStates;
    bool recentlyRespawnedForClone = false;
    bool recentlyRespawnedForCloneInterpolationSync = false;

    Vector3 camSightPoint;
    Vector3 gunSightPoint;
    Vector3 gunSightPointSync;
    RayHit gunsightHit;
    bool hasHit = false;
    Ref<SoldierController> sightedTarget;
    Ref<SoldierController> idealTarget; ///< Straight ahead of the weapon, wherever the sight is.
    bool isDangerousItem = false;
    bool hasAimed = false;
    int aimingDecisionInertiaLimit = 0;
    int aimingDecisionInertiaCount = 0;

    Routine fadeRoutine;
    bool recentlyRespawned = false;
    bool readyForRespawn = false; ///< A mass respawn is pending.
};
