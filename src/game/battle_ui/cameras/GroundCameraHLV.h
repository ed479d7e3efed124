#pragma once

#include "game/battle_ui/cameras/BattleCameraHLV.h"
#include "game/battle_ui/cameras/SightHistory.h"

class HumanCamera;

/// Carries the sister product's camera after the unit in view.
class GroundCameraHLV : public BattleCameraHLV {
public:
    void LaunchAwakeSequence(const HumanCamera& holder) override;
    void CommonMotion() override;
    void FollowKillerView() override;

protected:
    void SwitchToMyVehicle() override;
    void SwitchToKiller() override;
    void OnVehicleSwitch() override;
    void StandBehindUnit();

private:
    void TakeUnitIntoView();

    int listCount = 10;
    float camRotateOffsetX = 3; ///< The height that it looks at while it watches a bot.
    float wrapperMovingSmoothTime = 0;
    SightHistory sightHistory;
};
