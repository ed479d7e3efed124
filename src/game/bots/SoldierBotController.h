#pragma once

#include "game/units/soldier/SoldierController.h"

/// A bot's soldier, whose controls are its brain's.
class SoldierBotController : public SoldierController {
public:
    float TurretAxisControl() const override;
    float XAxisControl() const override;
    float YAxisControl() const override;
    /// A bot fires by itself, whenever an enemy is under its sight.
    bool FirePrimaryBtn() const override { return false; }
    bool PunchBtn() const override { return false; }
    void SetShootingMode() override;
    void SetRunFactor(float speed) override;
    void Respawn(Vector3 position, Quaternion rotation, bool restoreLife, bool firstTime, int playerId) override;

private:
    bool SetUp(const NetworkCreation& creation) override;
    void UpdateUnit() override;
    void ApplyAvailability() override;
    void CollideInform(int playerId) override;
    void FillAI();
};
