#pragma once

#include "game/Engine.h"

class ProgressBar;
class ReloadIndicator;
struct EventInfo_I;
struct EventInfo_II;

namespace engine {
class Label;
} // namespace engine

/// The armour, the reload and the rounds of the player's own unit.
class SelfTankProgressBars : public Component {
public:
    void Describe(Fields& field) override;

    /// The player's weapon calls it.
    void UpdateBar(float progress, int rounds);
    /// Shows the armour anew.
    void Refresh();

    Ref<ReloadIndicator> reloadIndicator;

private:
    void OnWake() override;
    void OnMainVehicleAppeared();
    void OnVehicleHealthChange(const EventInfo_II& health);
    void OnVehicleRespawned(const EventInfo_I& unit);

    Ref<ProgressBar> armorProgressBar;
    Ref<ProgressBar> weaponReloadProgressBar;
    Ref<ProgressBar> forceReloadProgressBar;
    Ref<Label> magazine;
};
