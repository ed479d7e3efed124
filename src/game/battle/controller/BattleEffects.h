#pragma once

#include "game/Engine.h"
#include "game/battle/BonusType.h"

#include <vector>

struct EventInfo_I;
struct EventInfo_IE;
struct EventInfo_II;
struct EventInfo_III;

/// Carries bonuses and timed effects to the units, and keeps the icons of the player's own. An effect is asked of its
/// unit's owner, who starts it and tells every client.
class BattleEffects : public Tracked {
public:
    struct AfterRespawnBonus {
        BonusType type;
        int price; ///< In gold, and paid already.
    };

    BattleEffects();

    void RememberBonus(AfterRespawnBonus bonus) { afterRespawnBonuses.push_back(bonus); }

    /// Shows the time that is left of each of the player's effects.
    void CheckMyEffects();

private:
    void OnShellEffect(const EventInfo_IE& hit);
    void OnVehicleEffectRequest(const EventInfo_IE& request);
    void OnVehicleEffectApplied(const EventInfo_IE& start);
    void OnVehicleEffectCancelled(const EventInfo_II& end);
    void OnVehicleRespawned(const EventInfo_I& player);
    void OnItemTaken(const EventInfo_III& item);

    std::vector<AfterRespawnBonus> afterRespawnBonuses;
};
