#pragma once

#include "game/Engine.h"

class TankIndicator;
class VehicleController;

/// The markers over the other units.
class TankIndicators : public Component {
public:
    static Ref<TankIndicators> Instance() { return instance; }

    static void FillingPoolTankIndicator();
    static Ref<TankIndicator> AddIndicator(const Ref<VehicleController>& unit);
    static void RemoveIndicator(int playerId);
    static void SetGoldRushAward(int award);
    static void SetGoldRushLeader(int playerId);
    /// Shows the damage as a number on the victim's marker.
    static void TargetTakesHit(int damage, int victimId, Vector3 point);

private:
    static inline Ref<TankIndicators> instance;
};
