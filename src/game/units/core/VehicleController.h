#pragma once

#include "engine/base/Geometry.h"
#include "engine/realtime/NetworkedObject.h"
#include "game/Engine.h"
#include "game/core/LiteralKeys.h"
#include "game/units/core/AimPointInfo.h"
#include "game/units/core/BattleVehicleStatus.h"
#include "game/units/core/ITargetable.h"
#include "game/units/core/TankData.h"
#include "game/units/effects/VehicleEffect.h"
#include "game/units/weapons/GunShellInfo.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BattleConsumable;
class BodykitController;
class IBonuseUseAbility;
class IShootable;
class JoystickController;
class KillAssist;
class PlayerStat;
class ShootingController;
class VehicleInfo;
class VehicleMarker;
class WeaponKit;
struct BattleEvent;
struct EventInfo_II;
struct EventInfo_IIB;
struct EventInfo_IIIIV;
struct EventInfo_U;

namespace engine {
class BoxCollider;
class Drawable;
class Mesh;
class NavigationObstacle;
class PhysicsBody;
class SoundClip;
class SoundSource;
} // namespace engine

/// The base of every unit in a battle: the player's own, the copy of another player's, or a bot, which belongs to the
/// master. The owner's client decides; the others follow its properties and remote calls. See docs/units.md.
class VehicleController : public Component, public ITargetable, public CreationReceiver, public StateCarrier {
public:
    static constexpr float MAX_SYNC_TIME = 0.2f;
    static constexpr float DEFAULT_SOUND_DISTANCE = 65;
    static constexpr float MOVEMENT_SPEED_THRESHOLD = 0.01f;
    static constexpr float MAX_SHOOT_ANGLE = 30;
    static constexpr float CORRECTION_TIME = 0.5f;
    static constexpr float DEFAULT_ROCKET_FIRE_RATE = 6;
    static constexpr const char* TEXT_IS_IMMORTAL = "IsImmortal";

    VehicleController();
    ~VehicleController() override;

    void Describe(Fields& field) override;

    /// Drops a unit that comes without a record; otherwise runs `SetUp`.
    void OnNetworkCreated(const NetworkCreation& creation) final;
    void WriteState(StateWriter&) override {}
    void ReadState(StateReader&, const Sent&) override {}

    // Whose it is.

    bool IsMine() const;
    bool IsBot() const { return isBot; }
    /// The local player's own unit.
    bool IsMain() const;
    bool IsMainsFriend() const;
    int ID() const override { return data->playerId; }
    int PlayerId() const { return data->playerId; }
    int TeamId() const { return data->teamId; }
    const std::string& PlayerName() const { return data->playerName; }
    /// None for a bot.
    const PlayerHandle& Player() const { return player; }
    Ref<NetworkedObject> NetworkView() const override { return networkView; }
    BattleVehicleStatus& Status() { return status; }
    const BattleVehicleStatus& Status() const { return status; }
    bool DoubleExperience() const { return doubleExperience; }

    // Parameters and statistics (VehicleParameters.cpp).

    int MaxArmor() const override { return data->maxArmor; }
    int Armor() const override { return data->armor; }
    int Attack() const { return data->attack; }
    int RocketAttack() const { return data->rocketAttack; }
    float Speed() const { return data->speed; }
    float ROF() const { return data->rof; }
    float IRCMROF() const { return data->ircmRof; }
    float ReloadTime() const { return data->reloadTime; }
    int Regeneration() const { return data->regeneration; }
    int Shield() const { return data->shield; }
    float TakenDamageRatio() const { return data->takenDamageRatio; }

    /// None of these publishes the value.
    void SetMaxArmor(int value);
    void SetArmor(int value);
    void SetAttack(int value) { data->attack = value; }
    void SetRocketAttack(int value) { data->rocketAttack = value; }
    void SetSpeed(float value);
    void SetROF(float value);
    void SetIRCMROF(float value);
    void SetRegeneration(int value) { data->regeneration = value; }
    void SetShield(int value) { data->shield = value; }
    void SetTakenDamageRatio(float value) { data->takenDamageRatio = value; }

    bool IsAlive() const override { return data->armor > 0; }
    bool IsDead() const { return data->armor < 1; }
    float MaxSpeed() const { return maxSpeed; }
    virtual float SpeedRatio() const;
    void CalculateMaxSpeed() { maxSpeed = Speed() / SpeedRatio(); }
    /// What killing it is worth.
    int ExperienceBonus() const;
    int VehicleGroup() const;
    bool IsImmuneToDamage() const;
    /// In shots a minute. Throws for what is not fired from a gun.
    float GetROF(ShellType shellType) const;
    float GetParameterForCalc(EffectDataParameterType type) const;

    const std::shared_ptr<PlayerStat>& Statistics() const { return statistics; }
    /// The key of the property: "hl", or "bthl900" for a bot.
    const std::string& GetStringKey(StatisticKey key) const;
    const std::string& operator[](StatisticKey key) const { return GetStringKey(key); }
    /// Only for a unit that this client owns.
    void SetCustomProperties(StatisticKey key, const WireValue& value);
    void CheckAllBotStats();
    void SetParamToBC(StatisticKey key);
    virtual void UpdateBotTemplates(VehicleController& /*unit*/) {}

    // Availability, visibility and layers (VehicleMembership.cpp).

    /// A unit that is not available waits for its respawn in the parallel world, where nothing touches it.
    bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool available);
    void SetIsAvailableWithoutVisible(bool available);
    /// A copy takes its availability from the properties once; from then on it follows the remote calls.
    void SyncExistance(bool exists);
    bool IsVisible() const { return isVisible; }
    virtual void SetIsVisible(bool visible);
    bool IsSeenByCamera() const;
    bool IsInParallelWorld() const;
    void SetIsInParallelWorld(bool inParallelWorld);
    /// On, physics drives the body; off, it is kinematic.
    void EnableRigidbody(bool on);

    /// Layers and tags only serve ray casts: a late joiner sees team mates as "Enemy". Ask `AreFriends` instead.
    int OwnLayer() const { return ownLayer; }
    /// The masks are 0 until the frame after the creation.
    int EnemyLayerMask() const { return enemyLayerMask; }
    void SetEnemyLayerMask(int mask) { enemyLayerMask = mask; }
    int HitMask() const { return hitMask; }
    int OthersLayerMask() const { return othersLayerMask; }
    void SetMembership();
    void ResetMasks();

    // Damage, death and respawn (VehicleDamage.cpp).

    /// The damage of one hit on this unit.
    virtual int CalcDamage(int attack, bool critHit = false) const;
    void PlayVictimHitEffect(Vector3 point, Vector3 normal) override;
    static void PlayEffect(std::string_view path, Vector3 position, Quaternion rotation, bool waitForEnd);
    static void PlayEffect(std::string_view path, const SceneObject& at);

    /// The damage by attacker since the last respawn.
    const OrderedMap<int, int>& KillersDamage() const;
    void RegisterKillAssistDamage(int attackerId, int damage);
    void ClearKillAssistDamage();
    /// The health of a burst still under way goes out at once, to whoever owns the unit: for a client about to leave
    /// the room.
    void PublishHealthNow();

    virtual void Explode();
    void OnReconnect() { CancelAllEffects(); }
    /// On the owner: picks a place and calls `Respawn` on every client.
    virtual void MakeRespawn(bool forced, bool restoreLife, bool firstTime);

    bool IsInvulnerable() const override { return isInvulnerable; }
    void RespawnInvulnerability();
    void UpdateInvulnerability();
    void TurnOffInvulnerabilty();

    void InitConsumables(const OrderedMap<int, int>& inventory);
    /// Null unless this is the own unit and it carries that consumable.
    std::shared_ptr<BattleConsumable> GetConsumable(int consumableId) const;
    bool UseConsumable(int consumableId);
    void RespawnCooldownConsumables();
    void RemoveAllItems();

    /// The receivers of the remote calls of these names. Only calls that pass `IsFromOwner` reach them.
    virtual void Respawn(Vector3 /*position*/, Quaternion, bool /*restoreLife*/, bool /*firstTime*/, int /*playerId*/)
    {
    }
    virtual void Death(int /*playerId*/) {}
    virtual void UpdateAnimatorParams(int /*playerId*/, float /*speed*/, float /*reloadTime*/) {}
    virtual void Punch() = 0;
    void ToggleInvulnerability(bool on);

    // Timed effects (VehicleEffects.cpp).

    /// The running ones, by id.
    const OrderedMap<int, VehicleEffect>& Effects() const { return effects; }
    /// On the owner: starts a copy of the effect on every client.
    void ApplyEffect(const VehicleEffect& effect);
    /// Takes an effect that was announced. True if it needs a new cell in the HUD.
    bool FixateEffect(const VehicleEffect& effect);
    void TakeEffectAway(int effectId);
    virtual void EffectItself(VehicleEffect effect, bool inverted);
    /// These three only announce the ends; each client reverts an effect when it hears that.
    void UpdateVehicleBonusEffects();
    void CancelAllEffects();
    void CancelAllEffectsForUI_ID(int uiId);
    IBonuseUseAbility& BonusUse() const { return *bonusUse; }

    // Controls and aiming (VehicleInput.cpp).

    virtual float TurretAxisControl() const;
    virtual float XAxisControl() const;
    virtual float YAxisControl() const;
    virtual float XAxisAltControl() const;
    virtual float YAxisAltControl() const;
    virtual bool FirePrimaryBtn() const;
    virtual bool FirePrimaryBtnDown() const;
    virtual bool DoubleTap() const;
    virtual bool PunchBtn() const;
    Ref<JoystickController> LeftJoystick() const { return leftJoystick; }
    Ref<JoystickController> RightJoystick() const { return rightJoystick; }
    virtual void SetShootingMode();
    void SetContiniousFire(bool on) { continuousFire = on; }
    bool PrimaryFireIsOn() const { return primaryFireIsOn; }
    void SetPrimaryFireIsOn(bool on) { primaryFireIsOn = on; }
    bool SecondaryFireIsOn() const { return secondaryFireIsOn; }
    void SetSecondaryFireIsOn(bool on) { secondaryFireIsOn = on; }

    /// It stays set when the sight leaves it; `TargetAimed` tells whether it is under the sight.
    Ref<VehicleController> Target() const { return target; }
    void SetTarget(Ref<VehicleController> unit) { target = std::move(unit); }
    Vector3 TargetPosition() const { return target->Object().Position(); }
    bool TargetAimed() const { return targetAimed; }
    void SetTargetAimed(bool aimed) { targetAimed = aimed; }
    void ResetGunsight();
    virtual Vector3 ViewPoint() const { return viewPoint; }
    virtual void SetViewPoint(Vector3 point) { viewPoint = point; }
    virtual Vector3 TargetPoint() const { return Object().Position(); }
    virtual Vector3 CamSightPoint() const { return {}; }
    virtual Vector3 WeaponForward() const { return Object().Forward(); }
    Vector3 WeaponPosition() const;
    virtual float MaxShootAngle() const { return MAX_SHOOT_ANGLE; }
    virtual float CorrectionTime() const { return CORRECTION_TIME; }
    virtual float VertAimCapture() const { return 20; }
    virtual float HorizAimCapture() const { return 0.1f; }
    virtual float MaxAimDistance() const { return 500; }
    float CorrectTurretAngle() const { return correctTurretAngle; }
    bool Burst() const { return burst; }

    /// A shot has left the gun. `victimId` is 0 unless it hit a unit.
    virtual void Shoot(int victimId, int attackerId, Vector3 point, Vector3 normal, int damage, bool hasHit,
                       Ref<Collider> collider) = 0;
    virtual void ResetGunPosition() = 0;
    virtual void SetOnReloadParams(bool /*start*/) {}

    // What it is doing.

    bool IsCanMove() const { return isCanMove; }
    void SetIsCanMove(bool value) { isCanMove = value; }
    bool IsAiming() const { return isAiming; }
    void SetIsAiming(bool value);
    bool IsReloading() const { return isReloading; }
    void SetIsReloading(bool value) { isReloading = value; }
    bool IsPunching() const { return isPunching; }
    void SetIsPunching(bool value) { isPunching = value; }
    bool IsSprinting() const { return isSprinting; }
    void SetIsSprinting(bool value) { isSprinting = value; }
    bool IsThrowing() const { return isThrowing; }
    void SetIsThrowing(bool value) { isThrowing = value; }
    bool IsSprintAiming() const { return isSprinting && !isReloading && !isThrowing && !isPunching && IsAlive(); }
    virtual bool IsCrashing() const { return false; }
    virtual void SetIsCrashing(bool) {}
    void MarkActivity() { inactivityTime = 0; }

    virtual void MovePlayer() = 0;
    virtual void MoveClone() = 0;
    virtual void AnimateClone() {}
    virtual float RotationSpeed() const = 0;
    virtual float ZoomRotationSpeed() const = 0;
    virtual float XAxisAcceleration() const { return 0; }
    virtual float YAxisAcceleration() const { return 0; }
    virtual Vector3 Velocity() const;
    virtual Vector3 AngularVelocity() const;
    Vector3 LocalVelocity() const { return Object().DirectionToLocal(Velocity()); }
    Vector3 LocalAngularVelocity() const { return Object().DirectionToLocal(AngularVelocity()); }
    float CurrentSpeed() const { return LocalVelocity().z; }
    float CurrentSpeedRatio() const { return CurrentSpeed() / maxSpeed; }
    /// How far the own unit has gone in this battle.
    float Odometer() const { return odometer; }

    // Its parts.

    SceneObject& MyTransform() const override { return Object(); }
    virtual Ref<SceneObject> Body() const;
    virtual Ref<SceneObject> BodyMeshTransform() const;
    virtual Ref<Drawable> Renderer() const;
    const std::shared_ptr<Mesh>& BodyMesh() const { return bodyMesh; }
    const Bounds& BodyMeshBounds() const { return bodyMeshBounds; }
    Ref<Collider> BodyCollider() const override { return nullptr; }
    virtual Ref<Collider> CritCollider() const { return nullptr; }
    virtual Ref<SceneObject> CritZones() const { return nullptr; }
    virtual Ref<SceneObject> Turret() const { return nullptr; }
    void SetTurret(Ref<SceneObject> object) { turret = std::move(object); }
    virtual Ref<SceneObject> ShotPoint() const { return nullptr; }
    void SetShotPoint(Ref<SceneObject> object) { shotPoint = std::move(object); }
    virtual Ref<SceneObject> CannonEnd() const { return nullptr; }
    virtual Ref<SceneObject> IndicatorPoint() const { return nullptr; }
    virtual Vector3 IndicatorDeltaOffset() const { return {}; }
    Vector3 IndicatorPointPosition() const { return Object().Position() + indicatorOffset; }
    Ref<SceneObject> Bumper() const { return bumper; }
    Ref<SceneObject> CameraPoint() const { return cameraPoint; }
    Ref<SceneObject> CameraEndPoint() const { return cameraEndPoint; }
    Vector3 CameraTranslationAxis() const { return cameraTranslationAxis; }
    Ref<PhysicsBody> Rb() const { return rb; }
    Ref<NavigationObstacle> SelfObstacle() const { return selfObstacle; }
    Ref<WeaponKit> GetWeaponKit() const { return weaponKit; }
    Ref<ShootingController> GetShootingController() const { return shootingController; }
    Ref<BodykitController> GetBodykitController() const { return bodykitController; }
    const GunShellInfo& PrimaryShellInfo() const { return primaryShellInfo; }
    void SetMarkedStatus(bool /*marked*/) {}

    std::shared_ptr<TankData> data = std::make_shared<TankData>(); ///< Never null; blank until the creation.
    std::shared_ptr<VehicleInfo> vehicleInfo;                      ///< Null if the catalogue lacks `id`.
    Ref<IShootable> turretController;                              ///< The gun.
    AimPointInfo aimPointInfo;

    // From the template.
    int id = 0; ///< In the catalogue.
    int tankGroup = 0;
    std::string terrainHitEffectPath;
    std::string hitEffectPath;
    std::string explosionEffectPath;
    std::string shotEffectPath;
    std::string shellTemplatePath;
    Ref<SceneObject> lookPoint;
    std::vector<Ref<SceneObject>> shootEffectPoints;
    std::shared_ptr<SoundClip> shotSound;
    std::shared_ptr<SoundClip> blowSound;
    std::shared_ptr<SoundClip> explosionSound;
    std::shared_ptr<SoundClip> respawnSound;
    std::shared_ptr<SoundClip> turretRotationSound;
    float shotCorrection = 0.3f;
    float turretRotationSpeedQualifier = 0.03f;
    float rotationSpeedQualifier = 1.2f;

protected:
    /// The creation, on every client (VehicleCreation.cpp). False if it was given up: an override then stops too.
    virtual bool SetUp(const NetworkCreation& creation);
    virtual void GetInnerComponents(const NetworkCreation& creation);
    virtual Ref<IShootable> GetTurret(VehicleController& /*unit*/) { return nullptr; }
    virtual void SetDecal();
    virtual void BoundPointsToList() {}
    virtual void ApplyAvailability();

    /// The frame step of a kind of unit. An override replaces it, and need not call it.
    virtual void UpdateUnit();

    /// Counts this frame as idle, and throws out a player who has been so for too long. True if that ends the battle
    /// on this client.
    bool WatchInactivity();

    /// Anyone may call a bot, since the master can change while a call is under way. A refusal is logged.
    bool IsFromOwner(const Sent& sent) const;

    /// An override calls this one last.
    void OnDestroy() override;

    virtual void OnAimingStatusChange(bool on) = 0;
    virtual void OnTargetAimed(const EventInfo_IIB& /*aim*/) {}
    virtual void OnTargetSpaceAimed(const BattleEvent& /*event*/) {}
    /// Victim, damage, attacker, shell type, hit point, and whether the victim was invulnerable. Every unit hears it.
    virtual void OnVehicleTakesDamage(const EventInfo_U& /*damage*/) {}
    /// Tells every client that this unit died of damage that its owner applied here. A unit that cannot die is silent.
    virtual void AnnounceKill(int /*attackerId*/, ShellType /*shellType*/) {}

    Ref<SceneObject> cameraPoint;
    Ref<SceneObject> cameraEndPoint;
    Ref<SceneObject> shotPoint;
    Ref<SceneObject> turret;
    Ref<SceneObject> bumper;
    Ref<SoundSource> engineAudio;
    Vector3 centerOfMass{};

    Ref<NetworkedObject> networkView;
    Ref<PhysicsBody> rb;
    Ref<BoxCollider> bumperCollider;
    Ref<NavigationObstacle> selfObstacle;
    Ref<WeaponKit> weaponKit;
    Ref<ShootingController> shootingController;
    std::shared_ptr<KillAssist> killAssist; ///< Never null.
    GunShellInfo primaryShellInfo;
    GunShellInfo secondaryShellInfo;
    float maxSpeed = 5;
    Vector3 posSyncVelocity{}; ///< Of a copy.
    Vector3 storedVehiclePosition{};
    Vector3 targetPosition{};
    float correctTurretAngle = 0;
    bool burst = false;
    bool continuousFire = false;

private:
    void OnUpdate() final;
    void CountDistance();

    void SetNavigationObstacle();
    void TakeBodyMesh();
    void TakeRecord(const NetworkCreation& creation);
    bool IsDuplicatePlayer() const;
    void DisconnectReport();
    void Subscriptions();
    void Unsubscriptions();
    void RecordPositions();
    void SetUpOwnUnit();
    void DrawBodykit();
    void FillStatistic();
    void FillVehicleData();
    void GetInputs();

    WireValue PublishedValue(StatisticKey key) const;
    void RoomPropsChanged();

    bool TakeOwnLayer();
    void TakeFirstAvailability();
    void PublishAvailability();
    Routine ResetMasksNextFrame();
    int EnemyPlayerLayers() const;
    std::optional<int> GetLayerOnChange(const EventInfo_II& change) const;
    void OnNewLayerInTeamMask(const EventInfo_II& change);
    void OnOffLayerInTeamMask(const EventInfo_II& change);

    /// What this client did to the unit as its owner since the health last went out. Should the role move on
    /// before the health does, it goes to the next owner, who alone can publish it.
    struct UnpublishedDamage {
        int damage = 0;
        int attackerId = 0; ///< Of the latest hit.
        int shellType = 0;
        bool isDeathDealtWith = false; ///< The unit died of it here, and everyone has heard so from this client.
        /// By actor, how much of `damage` that client's copy already shows, having applied it as the owner. The role
        /// can come back to such a client before the health goes out, and his copy must not take it twice.
        OrderedMap<int, int> shownBy;
    };

    void OnShellHit(const EventInfo_IIIIV& hit);
    bool PassOnToController(const EventInfo_IIIIV& hit) const;
    bool IsGoingToHeir() const;
    void FollowAnnouncedDeath();
    void NoteUnpublished(int damage, int attackerId, int shellType, bool hasDied);
    void NoteHandedOver(const UnpublishedDamage& handed, bool hasDied);
    Routine PublishHealthSoon();
    void HandOver(const UnpublishedDamage& damage) const;
    void OnHandedOverDamageCall(int damage, int attackerId, int shellType, bool isDeathDealtWith,
                                const std::vector<int>& shownBy, const Sent& sent);
    void NoteImmortality(bool immortal) const;
    void OnRespawnCall(Vector3 position, Quaternion rotation, bool restoreLife, bool firstTime, int playerId,
                       const Sent& sent);
    void OnDeathCall(int playerId, const Sent& sent);
    void OnAnimatorParamsCall(int playerId, float speed, float reloadTime, const Sent& sent);
    void OnPunchCall(const Sent& sent);
    void OnInvulnerabilityCall(bool on, const Sent& sent);

    void CancelEffects(const std::function<bool(const VehicleEffect&)>& isChosen);

    void OnTankKilledForMain(const EventInfo_II& kill);
    void OnBattleSettingsSubmited();
    void SteerTurret();

    PlayerHandle player;
    BattleVehicleStatus status;
    bool isBot = false;
    bool doubleExperience = false;
    std::shared_ptr<PlayerStat> statistics;
    mutable std::map<StatisticKey, std::string> statisticKeys;

    Ref<VehicleMarker> marker;
    Ref<BodykitController> bodykitController;
    std::vector<Ref<Drawable>> renderers;
    mutable Ref<SceneObject> cachedBody;
    mutable Ref<SceneObject> cachedBodyMesh;
    mutable Ref<Drawable> cachedRenderer;
    std::shared_ptr<Mesh> bodyMesh;
    Bounds bodyMeshBounds{};
    Vector3 indicatorOffset{};
    Vector3 cameraTranslationAxis{};
    Routine materialSwitch;

    bool isAvailable = false;
    bool isVisible = false;
    bool existanceSynchronized = false;
    int ownLayer = 0;
    int enemyLayerMask = 0;
    int hitMask = 0;
    int othersLayerMask = 0;

    bool isInvulnerable = false;
    float invulnerabilityTime = 0;
    double invulnerabilityStamp = 0; ///< The real time of the countdown's last step.
    double invulnerabilityGiven = 0; ///< The real time of the respawn that gave it.
    Routine timerToProp;
    UnpublishedDamage unpublishedDamage;
    bool isDeathHeard = false; ///< The owner has told everyone that the unit died, and it has not respawned since.
    OrderedMap<int, std::shared_ptr<BattleConsumable>> consumables;
    OrderedMap<int, VehicleEffect> effects;
    std::unique_ptr<IBonuseUseAbility> bonusUse;

    Ref<JoystickController> leftJoystick;
    Ref<JoystickController> rightJoystick;
    Ref<VehicleController> target;
    Vector3 viewPoint{};
    bool targetAimed = false;
    bool primaryFireIsOn = false;
    bool secondaryFireIsOn = false;

    bool isCanMove = true;
    bool isAiming = false;
    bool isReloading = false;
    bool isPunching = false;
    bool isSprinting = false;
    bool isThrowing = false;
    float inactivityTime = 0;
    float odometer = 0;
    std::optional<Vector3> odometerPosition; ///< None after a jump that must not count.
};
