#pragma once

class ITargetable;
class TurretTower;

/// A tower's choice of target: the first enemy unit in the battle's order that it can hit, else the first enemy
/// device. Distance does not rank them.
class TurretWeaponSearchStrategy {
public:
    explicit TurretWeaponSearchStrategy(TurretTower& weapon) : weapon(weapon) {}

    bool GetTarget(ITargetable*& target) const;

private:
    TurretTower& weapon;
};
