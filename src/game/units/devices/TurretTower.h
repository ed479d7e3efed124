#pragma once

#include "engine/scene/Layers.h"
#include "game/Engine.h"
#include "game/units/devices/TurretWeaponSearchStrategy.h"
#include "game/units/weapons/ShellType.h"

#include <memory>
#include <optional>
#include <string>

class BaseTurret;
class ITargetable;
class SoundSetItem;

namespace engine {
class SoundSource;
} // namespace engine

NAMED_ENUM(TurretDamageType, Fixed, PlayerPercent, EnemyPercent);

/// The turning gun of a turret or of an armed drone. Every copy aims and fires for the eye; the master picks the
/// targets, and only the copy of the client that owns the device counts the damage.
class TurretTower : public Component {
public:
    static constexpr float SLOW_COEFFICIENT = 0.3f;
    static constexpr double SEARCH_WAITING_TIME = 1;
    static constexpr double MIN_PUASE_TO_SHOW_DAMAGE = 0.1;
    static constexpr float AIMED_ANGLE = 5;
    static constexpr const char* RPC_SET_TARGET = "SetTarget";

    void Describe(Fields& field) override;

    float Damage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    void SetDamageType(TurretDamageType value) { damageType = value; }
    void SetRateOfFire(double countInMinute) { rateOfFire = countInMinute; }
    void SetShellType(ShellType value) { shellType = value; }
    ITargetable* Target() const;
    const Ref<BaseTurret>& Turret() const { return turret; }
    Vector3 LookPoint() const { return lookPoint ? lookPoint->Position() : Object().Position(); }
    float FireRadius() const { return fireRadius; }

    void SetTarget(int targetId);
    bool TargetIsAccessible(const ITargetable* target) const;
    /// Turns towards the target, and tells whether it is aimed.
    bool RotateToTarget();
    void WaitingTarget();
    void Attack();

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    /// The one that it has chosen, by the id it was chosen by, so that a target that has gone is never touched.
    struct Chosen {
        int id = 0;
        bool isDevice = false;
    };

    ITargetable* Find(const Chosen& chosen) const;
    /// What every copy knows alike of a target: whether it can be shot at all, wherever it stands.
    static bool CanBeShot(const ITargetable* candidate);
    float ShotDamage(const ITargetable& target) const;

    float damage = 0;
    TurretDamageType damageType = TurretDamageType::Fixed;
    float damageFloatingK = 0;
    Ref<BaseTurret> turret;
    Ref<SceneObject> firePoint;
    Ref<SceneObject> lookPoint;
    double rateOfFire = 60;
    float rotationSpeed = 150;
    TurretWeaponSearchStrategy searchStrategy{*this};
    bool needRotateTower = false;
    float fireRadius = 150;
    LayerMask layersCheck;
    std::string shotEffectPath;
    std::shared_ptr<SoundSetItem> shotSounds;
    ShellType shellType = ShellType::Turret;

    std::optional<Chosen> target;
    double nextShootTime = 0;
    double nextSearchTime = 0;
    double lastShowDamageTime = 0;
    Ref<SoundSource> audioSource;
};
