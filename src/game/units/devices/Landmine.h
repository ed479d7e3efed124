#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Layers.h"
#include "game/units/devices/BattleItem.h"
#include "game/units/weapons/ShellType.h"

#include <memory>
#include <string>

class BaseTurret;
class SoldierController;
class SoundSetItem;
struct BattleEvent;

namespace engine {
class SphereCollider;
}

/// A mine that the soldier puts at his feet. Once armed it waits for an enemy unit or device inside its trigger
/// sphere, then blasts every unit and device in reach that it can see. Only the owner's copy decides, deals the damage
/// and destroys; the other copies show the blast as the mine disappears.
class Landmine : public BattleItem, public ContactListener {
public:
    static constexpr float DEFAULT_DELAY_FROM_ANOTHER_MINE = 0.05f;
    static constexpr float GROUND_SEARCH_RISE = 1;
    static constexpr float GROUND_SEARCH_DEPTH = 20;
    static constexpr float SIGHT_RISE = 0.5f;
    /// A blast's hits carry this, and so do the shots that must set a mine off.
    static constexpr const char* TAG = "Landmine";

    void Describe(Fields& field) override;
    void OnNetworkCreated(const NetworkCreation& creation) override;

    bool IsActivated() const { return activated; }
    bool IsExploded() const { return exploded; }

    /// The blast, on the copy that owns the mine. `killerId` is the player credited with the unit damage; -1 for the
    /// owner.
    void RadiusExplode(int killerId);
    /// Does nothing unless this copy owns an armed mine that has not gone off.
    void ForceExplode(int killerId);
    /// What a nearby blast does to it.
    void ForceExplodeWithDelay();
    /// The sight rule of the blast: in reach, and the aim point or the critical one in sight.
    bool CheckVictimAvailability(const VehicleController& unit) const;

protected:
    void OnWake() override;
    void OnDestroy() override;
    void OnTriggerEntered(Collider& other) override { CheckVictimForExplode(other); }
    void OnTriggerStayed(Collider& other) override { CheckVictimForExplode(other); }

    virtual void ApplyParameters();
    /// Explodes for an enemy unit or device.
    virtual void CheckVictimForExplode(Collider& other);

    void Activation() { activated = true; }
    void SetRadius(float radius);
    /// The friendship rules are tested against the mine's owner, never against the local player's unit.
    bool IsEnemyDevice(const BaseTurret& device) const;
    bool IsEnemyUnit(const Ref<VehicleController>& unit) const;
    static Ref<VehicleController> UnitOf(const Collider& collider);
    static Ref<BaseTurret> DeviceOf(const Collider& collider);
    void GetExplosionEffect() const;
    void PlayExplosionSound() const;

    LayerMask vehCheckMask;
    std::string explosionLowEffectPath;
    std::string explosionHighEffectPath;
    float explosionFromAnotherMineDelay = DEFAULT_DELAY_FROM_ANOTHER_MINE;
    std::shared_ptr<SoundSetItem> sounds;

    bool activated = false;
    bool exploded = false;
    bool isTeamWin = false; ///< Removed without a blast.
    Ref<SphereCollider> sphereCollider;
    Ref<SoldierController> soldier;

private:
    void PutCorrectly();
    float GetBottomY() const;
    Routine ExplodeDelay();
    void HitDevice(BaseTurret& device, int attackerId);
    void HitUnit(const Ref<VehicleController>& unit, int attackerId);
    ShellType UnitShellType() const;

    void NetworkDestroy(const BattleEvent& event);
    void SoftDestroy();
    void SoftDestroyByBot(const BattleEvent& event);
};
