#pragma once

#include "game/media/pools/PoolObject.h"
#include "game/units/weapons/ShellType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ShellItem;
class VehicleController;

/// A pooled projectile of a turret's gun. It knows whose it is and how it explodes, but does not fly by itself.
class Shell : public PoolObject {
public:
    static constexpr float SHELL_RADIUS = 0.05f;

    void Describe(Fields& field) override;

    /// The oldest of an owner's active shells of a kind, or none. Only settings with `ownerTracking` make one findable.
    template <std::derived_from<Shell> Kind>
    static Ref<Kind> SelectFirstShellOrDefault(int ownerId)
    {
        for (const Ref<Shell>& shell : allActiveShells[ownerId]) {
            if (const Ref<Kind> found = shell.As<Kind>())
                return found;
        }
        return nullptr;
    }

    virtual void Activate(const VehicleController& owner, int shellDamage, int mask, int victim, ShellType type);
    /// Plays the hit, and goes back to the pool.
    void Explosion(Vector3 position, bool hitsUnit);

    /// This client decides what it hits.
    bool IsLocal() const;
    bool BotOwns() const;

    int Id() const { return id; }
    int Damage() const { return damage; }
    int VictimId() const { return victimId; }
    int HitMask() const { return hitMask; }
    float FlightDistance() const { return flightDistance; }
    float OwnerSpeed() const { return ownerSpeed; }
    void SetOwnerSpeed(float value) { ownerSpeed = value; }
    std::string ToString() const;

    void OnTakenFromPool(bool /*waitForEnd*/) override { Object().SetActive(true); }
    void OnReturnedToPool() override;
    void OnPreWarm() override { ReturnObject(); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { LeaveOwnersList(); }

private:
    void JoinOwnersList();
    void LeaveOwnersList();

    static inline int currentId = 0;
    static inline std::map<int, std::vector<Ref<Shell>>> allActiveShells; ///< By their owner's id.

    std::shared_ptr<ShellItem> shellItem;
    std::string shellName;
    ShellType shellType = ShellType::Usual;
    int id = 0;
    int ownerId = 0;
    int victimId = 0;
    int damage = 0;
    int hitMask = 0;
    float flightDistance = 0;
    float ownerSpeed = 0;
};

// Kinds to ask `SelectFirstShellOrDefault` for.

class IRCM final : public Shell {};
class SACLOSMissile final : public Shell {};
