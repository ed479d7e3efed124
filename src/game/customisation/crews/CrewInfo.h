#pragma once

#include "engine/base/OrderedMap.h"
#include "game/shop/catalogue/EntityData.h"
#include "game/units/UnitParameter.h"

#include <vector>

/// A crew of the catalogue: a hired team that multiplies a unit's armour, damage, speed and rate of fire.
class CrewInfo : public EntityData {
public:
    NAMED_ENUM(CrewType, Killer, Light, Medium, Heavy);

    using Gains = engine::OrderedMap<UnitParameter, float>;
    using UpgradesPrices = ::Price;

    struct CrewInfoGains {
        Gains parameters;
        float consumableEffectGain = 0;
        float consumableItemGain = 0;
    };

    /// A malformed row of one of its tables is logged and skipped.
    explicit CrewInfo(const JsonPrefs& entry);

    ShopItemType Type() const override { return ShopItemType::Crew; }
    std::string Description() const override { return crewName; }

    const std::string& CrewName() const { return crewName; }
    CrewType TypeOfCrew() const { return typeOfCrew; }
    std::string HangarShopItemSprite() const;
    int IconNumber() const { return iconNumber; }
    float UpgradePriceRatio() const { return upgradePriceRatio; }
    float LifetimeHours() const { return lifetimeHours; }
    bool IsTemporary() const { return lifetimeHours > 0; }
    bool IsForAllUnits() const { return isForAllUnits; }
    const std::vector<int>& TargetIds() const { return targetIds; }
    int CurrentCrewUpgradesMaxLevel() const { return static_cast<int>(gains.size()); }

    /// What multiplies the unit's base value; 0 if the crew leaves it alone. Throws for a level that it does not have.
    float FinalGain(UnitParameter parameter, int level) const;
    Gains FinalGains(int level) const;

    ::Price GetPriceForNextUpgrade(int level) const;

    /// The price of hiring it for a unit of this group, without and with the discount.
    std::optional<::Price> GetActualPrice(int unitGroup) const;
    std::optional<::Price> GetActualDiscountPrice(int unitGroup) const { return Discounted(GetActualPrice(unitGroup)); }

private:
    std::string crewName;
    CrewType typeOfCrew;
    int iconNumber;
    Gains baseParams;
    engine::OrderedMap<int, CrewInfoGains> gains;              ///< By level.
    engine::OrderedMap<int, UpgradesPrices> upgradesPricesMap; ///< By level.
    engine::OrderedMap<int, UpgradesPrices> pricesToGroups;    ///< By the unit's group less 1.
    float upgradePriceRatio;
    float lifetimeHours;
    bool isForAllUnits;
    std::vector<int> targetIds;
};
