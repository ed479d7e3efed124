#pragma once

#include "engine/value/Value.h"
#include "game/bots/ParamsRange.h"
#include "game/bots/settings/BaseBotConsumableSettings.h"

#include <memory>
#include <vector>

/// How one kind of bot shoots, aims and chases, and what it carries.
class BotSettings : public Asset {
public:
    struct BotSettingsToEnumLink {
        void Describe(Fields& field);

        std::shared_ptr<BaseBotConsumableSettings> settings;
        int consumableID = 0;
    };

    void Describe(Fields& field) override;

    /// Takes the kind's object of the server's options.
    void SetSettings(const Value& kind);

    /// Both give null if the kind does not carry that consumable.
    std::shared_ptr<BaseBotConsumableSettings> GetSettingsByID(int consumableID) const;
    template <class T>
    std::shared_ptr<T> GetSettings() const
    {
        for (const BotSettingsToEnumLink& link : botSettingsList) {
            if (const BaseBotConsumableSettings* settings = link.settings.get();
                settings && typeid(*settings) == typeid(T))
                return std::static_pointer_cast<T>(link.settings);
        }
        return nullptr;
    }

    /// In shots. There are no bursts unless both sizes are above 0.
    int BurstSize() const { return burstSize; }
    int BurstSizeDeviation() const { return burstSizeDeviation; }
    int BurstPauseSize() const { return burstPauseSize; }
    int BurstPauseSizeDeviation() const { return burstPauseSizeDeviation; }

    /// Metres of error for each metre.
    float AimDispersionFromTargetMovement() const { return aimDispersionFromTargetMovement; }
    float AimDispersionFromSelfMovement() const { return aimDispersionFromSelfMovement; }
    float AimDispersionFromDistanceToTarget() const { return aimDispersionFromDistanceToTarget; }
    /// Of the aiming point, in metres a second.
    float AimingSpeed() const { return aimingSpeed; }
    /// For how many frames the trigger stays pulled after the sight has found an enemy.
    int AimingDecisionInertia() const { return aimingDecisionInertia; }

    int ShotsRemainForFastReload() const { return shotsRemainForFastReload; }
    float ChanceOfFastReload() const { return chanceOfFastReload; }

    /// Also the seconds for which a bot keeps its preference for human targets.
    const ParamsRange& BonusSeekingRadius() const { return bonusSeekingRadius; }
    float OneShotTargetCheckDistance() const { return oneShotTargetCheckDistance; }
    /// The greatest range at which a target is picked.
    float MinAgrDistance() const { return minAgrDistance; }
    /// A hidden target is kept while the way to it is shorter.
    float MaxChaseDistance() const { return maxChaseDistance; }
    /// In percent; 0 until the server has given it.
    float TargetTurretChance() const { return targetTurretChanceInForce; }

private:
    int burstSize = 10;
    int burstSizeDeviation = 4;
    int burstPauseSize = 1;
    int burstPauseSizeDeviation = 1;
    float aimDispersionFromTargetMovement = 0;
    float aimDispersionFromSelfMovement = 0;
    float aimDispersionFromDistanceToTarget = 0;
    float aimingSpeed = 15;
    int aimingDecisionInertia = 30;
    int shotsRemainForFastReload = 0;
    float chanceOfFastReload = 0;
    ParamsRange bonusSeekingRadius;
    float oneShotTargetCheckDistance = 20;
    float minAgrDistance = 7;
    float maxChaseDistance = 20;
    std::vector<BotSettingsToEnumLink> botSettingsList;
    float targetTurretChance = 50;
    float targetTurretChanceInForce = 0;
};
