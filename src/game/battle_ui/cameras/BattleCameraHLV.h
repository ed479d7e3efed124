#pragma once

#include "game/battle_ui/cameras/BattleCamera.h"

struct EventInfo_I;

/// The sister product's frame of the battle camera: it stands straight behind the unit, at a distance that the player
/// sets.
class BattleCameraHLV : public BattleCamera {
public:
    void ZoomIn() override;
    void ZoomOut() override;
    void ReturnToStart() override;
    void SetCamDefaultPosition(float x, float y, float z) override;

protected:
    void OnStart() override;
    void OnVehicleLeft(const EventInfo_I& player) override;
    void CheckObstacles();

private:
    Vector3 startPosition;
    Quaternion startRotation;
    Vector3 craneStartPosition;
    Quaternion craneStartRotation;
};
