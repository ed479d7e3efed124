#pragma once

#include "game/battle_ui/cameras/BattleCameraLBK.h"
#include "game/battle_ui/cameras/SightHistory.h"

class HumanCamera;

/// Carries the camera after the unit in view, and keeps it clear of walls.
class GroundCameraLBK : public BattleCameraLBK {
public:
    void Describe(Fields& field) override;
    void LaunchAwakeSequence(const HumanCamera& holder) override;
    void CommonMotion() override;
    void FollowKillerView() override;

protected:
    void SwitchToMyVehicle() override;
    void SwitchToKiller() override;
    /// The point of the unit in view that the root follows.
    Vector3 Anchor() const;

private:
    void TakeUnitIntoView();

    float displaceVehicleAnchorY = -0.8f;
    int listCount = 10;
    SightHistory sightHistory;
};
