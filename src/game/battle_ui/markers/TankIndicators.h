#pragma once

#include "engine/async/Routine.h"
#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

#include <array>

class TankIndicator;
class VehicleController;
struct EventInfo_I;
struct EventInfo_II;
struct EventInfo_U;

/// Keeps a pool of markers, hands one to every unit but the player's, and passes the battle's events on to them.
/// The static calls do nothing in a scene without markers.
class TankIndicators : public Component {
public:
    static constexpr int MAX_INDICATORS_COUNT = 10;

    static Ref<TankIndicators> Instance() { return instance; }

    /// Replaces the pool by new markers. Those in use stay with their units.
    static void FillingPoolTankIndicator();
    static Ref<TankIndicator> AddIndicator(const Ref<VehicleController>& unit);
    static void RemoveIndicator(int playerId);
    static void RemoveIndicator(const Ref<VehicleController>& unit);
    static Ref<TankIndicator> GetIndicator(int playerId);
    static void DestroyAllIndicators();

    static void SetGoldRushAward(int award);
    static void SetGoldRushLeader(int playerId);

    /// Shows the damage as a number on the victim's marker.
    static void TargetTakesHit(int damage, int victimId, Vector3 point);

    void Describe(Fields& field) override;

private:
    void OnWake() override;

    void OnMainTankAppeared() { SetGoldRushLeader(goldLeaderId); }
    void OnTankHealthChanged(const EventInfo_II& change);
    void OnShowEnemy(const EventInfo_I& player);
    void OnHideEnemy(const EventInfo_I& player);
    void OnBattleChatCommand(const EventInfo_U& command);
    void OnConsumableUsed(const EventInfo_II& use);

    Ref<TankIndicator> GiveMeFreeIndicator() const;
    Routine ReShowEnemy(int playerId);

    static inline Ref<TankIndicators> instance;

    Ref<TankIndicator> tankIndicatorPrefab;

    OrderedMap<int, Ref<TankIndicator>> indicators; ///< By player id.
    std::array<Ref<TankIndicator>, MAX_INDICATORS_COUNT> tankIndicatorsPool;
    int goldRushAward = 0;
    int goldLeaderId = 0;
};
