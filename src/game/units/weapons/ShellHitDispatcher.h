#pragma once

#include "game/Engine.h"
#include "game/units/weapons/ShellType.h"

#include <vector>

struct EventInfo_IIIIV;

/// Gathers the hits that this client deals, and sends them to their victims' owners in batches. A battle has one.
class ShellHitDispatcher : public Component {
public:
    static constexpr const char* BATTLESTAT_HITS = "Hits";
    static constexpr const char* BATTLESTAT_GIVEN_DAMAGE = "GivenDamage";
    static constexpr const char* BATTLESTAT_GIVEN_DAMAGE_LANDMINE = "GivenDamageLandmine";
    static constexpr const char* BATTLESTAT_GIVEN_DAMAGE_GRENADE = "GivenDamageGrenade";
    static constexpr const char* BATTLESTAT_GIVEN_DAMAGE_TURRET = "GivenDamageTurret";
    static constexpr const char* BATTLESTAT_GIVEN_DAMAGE_TURRET_DRONE = "GivenDamageTurretDrone";
    static constexpr const char* BATTLESTAT_GIVEN_DAMAGE_EXPLOSIVE_DRONE = "GivenDamageExplosiveDrone";

    /// Only the client that decided the hit calls it. `victimId` is a unit's player id or a device's view id.
    static void AccumulateDamage(int victimId, int attackerId, int damage, Vector3 hitPosition, ShellType shellType);

    /// Sends what is pending, one event for each hit. A hit on something that has left the battle is dropped.
    static void SyncShellHits();

private:
    struct VehicleHit {
        EventInfo_IIIIV GetEI_IIIIV() const;

        int attackerId = 0;
        int victimId = 0;
        ShellType shellType = ShellType::Usual;
        int damage = 0;
        Vector3 hitPosition{};
        int shootCount = 1;
    };

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTick() { SyncShellHits(); }

    static void Send(VehicleHit hit);
    static void CountOwnHit(const VehicleHit& hit);

    static inline Ref<ShellHitDispatcher> instance;
    static std::vector<VehicleHit> vehicleShellHits;
};
