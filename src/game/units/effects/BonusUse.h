#pragma once

#include "game/Engine.h"
#include "game/battle/BonusType.h"

class VehicleController;

/// What a unit makes of the bonuses that it picks up.
class IBonuseUseAbility {
public:
    virtual ~IBonuseUseAbility() = default;

    virtual void TakeExperienceBonus(int amount) = 0;
    virtual void TakeGoldBonus(int amount) = 0;
    virtual void TakeSilverBonus(int amount) = 0;
    virtual void TakeHealthBonus() = 0;
    virtual void TakeFuelBonus() = 0;
    virtual void TakeBonus(BonusType type, int amount) = 0;
};

/// Pays experience, gold and silver, and heals, on the client that owns the unit.
class FullBonusUse final : public IBonuseUseAbility {
public:
    explicit FullBonusUse(VehicleController& unit);

    void TakeExperienceBonus(int amount) override;
    void TakeGoldBonus(int amount) override;
    void TakeSilverBonus(int amount) override;
    void TakeHealthBonus() override;
    void TakeFuelBonus() override {} // The server credits fuel, from the battle's report.
    void TakeBonus(BonusType type, int amount) override;

private:
    Ref<VehicleController> unit;
    bool isMain;
};

/// Ignores every bonus.
class CantUseBonus final : public IBonuseUseAbility {
public:
    void TakeExperienceBonus(int) override {}
    void TakeGoldBonus(int) override {}
    void TakeSilverBonus(int) override {}
    void TakeHealthBonus() override {}
    void TakeFuelBonus() override {}
    void TakeBonus(BonusType, int) override {}
};
