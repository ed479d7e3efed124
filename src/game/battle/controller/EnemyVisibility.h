#pragma once

#include "game/Engine.h"

#include <vector>

class BaseTurret;
class VehicleController;

/// Decides twice a second which units and turrets the player's side can see, and tells the interface of each change
/// with `ShowEnemy` and `HideEnemy`. These carry a unit's player id or a turret's view id.
class EnemyVisibility : public Tracked {
public:
    using Unit = Ref<VehicleController>;
    using Turret = Ref<BaseTurret>;

    /// Looks at once, and from then on for as long as this lives.
    void Start();

    /// Whether the unit was visible at the last look.
    static bool IsShown(int playerId);

    /// The first enemy turret that the unit sees, or none.
    static Turret TurretVisible(const Unit& unit);

    /// A unit sees 500 m far, and only what is in front of its weapon.
    static bool CanSee(const Unit& observer, const Unit& target);
    static bool CanSeeTurret(const Unit& observer, const Turret& target);

    /// A turret sees all around, at any distance, and through everything but the scenery.
    static bool CanSeePlayer(const Turret& observer, const Unit& target);
    static bool CanSeeTurret(const Turret& observer, const Turret& target);

private:
    Routine ChangeVisability();
    void PlayersChangeVisible();
    void TurretChangeVisible();

    static std::vector<Unit> VisibilityCheck();
    static std::vector<Unit> DeathMatchVisibilityCheck();
    static void AddTurretsVisible(const std::vector<Unit>& candidates, std::vector<Unit>& seen);
    static std::vector<Turret> TurretVisibilityCheck();
    static std::vector<Turret> DeathMatchTurretVisibilityCheck();

    static inline Ref<EnemyVisibility> running;

    Routine changeVis;

    // What the interface shows now.
    std::vector<Unit> oldChecked;
    std::vector<Turret> oldTurretChecked;
};
