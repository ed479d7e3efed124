#pragma once

#include "game/Engine.h"

#include <optional>

class BattleCamera;
class SoldierController;

/// Makes degrees of the player's finger, mouse or stick, by his sensitivity and the aiming help.
class CameraSteering : public Tracked {
public:
    static constexpr float VERT_MAX_ANGLE = 40;

    /// Takes any angle, and gives one from 0 to 360 that is at most `VERT_MAX_ANGLE` from the horizon.
    static float LimitPitch(float pitch);

    CameraSteering(BattleCamera& camera, float sensForStickyAim);

    /// This frame's turn to the right and upwards; none while the cursor is needed elsewhere.
    std::optional<Vector2> Turn(float factor);
    float Sensitivity() const { return sensitivity; }
    void SetCanRotate() { canRotate = true; }

private:
    void OnMainTankAppeared();
    void OnBattleSettingsApplied();

    BattleCamera& camera;
    Ref<SoldierController> mySoldierController;
    bool stickyAimEnabled = false;
    bool canRotate = true;
    float sensitivity = 0; ///< Until the settings are first applied, at the spawn.
    float sensForStickyAim;
};
