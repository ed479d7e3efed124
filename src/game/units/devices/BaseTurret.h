#pragma once

#include "game/units/core/ITargetable.h"
#include "game/units/devices/BattleItem.h"

#include <memory>
#include <string>

class SoundSetItem;
class TankData;
class TurretIndicator;
class VehicleEffect;
struct BattleEvent;

namespace engine {
class SoundSource;
} // namespace engine

/// The base of the devices that can be shot down: turrets and drones. It lives for its consumable's duration, keeps
/// its armour on its owner's client, and is registered in the battle's device table under its view id.
class BaseTurret : public BattleItem, public ITargetable {
public:
    static constexpr float MAX_DISTANCE_CREATE = 5;
    static constexpr const char* RPC_CHANGE_HEALTH = "ChangeHealth";
    static constexpr const char* RPC_SYNCHRONIZE_TURRET = "SynchronizeTurret";

    void Describe(Fields& field) override;
    void OnNetworkCreated(const NetworkCreation& creation) override;

    /// The id of its networked object.
    int ID() const override;
    Ref<NetworkedObject> NetworkView() const override { return networkView; }

    int Armor() const override { return armor; }
    void SetArmor(int value) { armor = value; }
    int MaxArmor() const override { return maxArmor; }
    const std::shared_ptr<ConsumableInfo>& GetCounsumableInfo() const { return consumableInfo; }
    bool IsAlive() const override { return armor > 0; }
    bool IsInvulnerable() const override { return false; }
    bool IsDestroyed() const { return isDestroyed; }
    void SetIsDestroyed(bool value) { isDestroyed = value; }
    SceneObject& MyTransform() const override { return Object(); }
    Ref<Collider> BodyCollider() const override { return bodyCollider; }
    Ref<Collider> GetBodyCollider() const { return bodyCollider; }

    double EndTime() const { return endTime; }
    void SetEndTime(double value) { endTime = value; }
    /// Seconds of life left, in network time.
    double RemainTime() const;
    /// Whether it has settled after its appearing time; once it has, it stays so.
    bool IsAppeared();

    float GetUpY() const;
    float GetBottomY() const;
    float Height() const;
    Vector3 AimPoint() const override;
    Vector3 CritAimPoint() const override;
    void PlayVictimHitEffect(Vector3 point, Vector3 normal) override;

    /// The owner's record as it was when he was last seen, so that the device still knows his side and his figures
    /// after he has gone. None when he was never registered here.
    const TankData* OwnerRecord() const;
    /// Both were placed by one unit.
    bool HasOwnerOf(const BaseTurret& device) const;

    /// True for its owner and for his friends.
    bool IsFriend(const Ref<VehicleController>& unit) const;
    /// True for itself, for the devices of its owner and for those of his friends.
    bool IsFriend(const BaseTurret& device) const;
    bool IsThrowing() const { return isThrowing; }

    void ChangeHealth(int health);
    void SynchronizeTurret(int health, Vector3 position);

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// From the consumable's record: the life time, the appearing time, the armour, then each effect in turn.
    virtual void ApplyParameters();
    virtual void ApplyParameter(const VehicleEffect& effect);

    /// Drones explode here; every device shows its death.
    virtual void OnDestroyed() {}

public:
    /// On the owner's copy only: destroys the device on every client.
    void DestroyEverywhere();

protected:
    bool IsOwnersCopy() const;

    float appearingTime = 1;
    float duration = 10;
    int maxArmor = 150;
    Ref<TurretIndicator> indicator;
    std::string explosionEffectPath;
    std::string hitEffectPath;
    std::shared_ptr<SoundSetItem> deathSounds;
    std::shared_ptr<SoundSetItem> hitSounds;
    bool isThrowing = false;

    int armor = 0;
    double endTime = 0;
    Ref<Collider> bodyCollider;
    Ref<SoundSource> audioSource;
    Ref<SoundSource> hitAudioSource;
    int viewId = 0;
    bool isDestroyed = false;

private:
    void OnShellHit(const BattleEvent& event);
    void OnMainTankAppeared(const BattleEvent& event);
    void OnHideTurret(const BattleEvent& event);
    void OnShowTurret(const BattleEvent& event);
    void OnDestroyAllConsumableObjects(const BattleEvent& event);
    /// Puts a device that is not thrown on the ground under its owner, if there is ground within reach.
    void PutTurret();
    void PlayDeath();
    void Subscribe(bool subscribe);

    bool isAppeared = false;
    bool lifeEnded = false;
    bool subscribed = false;
};
