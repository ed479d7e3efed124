#pragma once

#include "game/battle_ui/cameras/BattleCamera.h"

struct EventInfo_I;

/// This product's frame of the battle camera: it zooms only for a soldier who can aim, and looks over his shoulder.
class BattleCameraLBK : public BattleCamera {
public:
    void ZoomIn() override;
    void ZoomOut() override;
    void ReloadZoomOut() override;
    void ReturnToStart() override;
    void SetCamDefaultPosition(float x, float y, float z) override;

protected:
    void SwitchToMyVehicle() override;
    void OnVehicleLeft(const EventInfo_I& player) override;
    void OnBattleEnd() override;
    void CheckObstacles();
};
