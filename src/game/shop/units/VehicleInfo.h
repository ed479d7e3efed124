/*
 * Holds a unit's catalogue record in public fields and presents it to the shop through the
 * interface of shop items. Some answers are fixed because units do not use that part of the
 * interface, such as those about discounts. The fields have neutral defaults, so a record can
 * exist and be shared before its catalogue entry has been read into it.
 */
#pragma once

#include "engine/value/Value.h"
#include "game/shop/catalogue/IShopItemData.h"
#include "game/shop/catalogue/ModuleType.h"
#include "game/shop/catalogue/ModuleUpgrade.h"
#include "game/shop/catalogue/UnitInfoCommon.h"
#include "game/units/UnitParameter.h"

#include <string>
#include <vector>

/// One playable unit of the catalogue. Its hangar slot makes it, and it is shared, since battles read it too.
class VehicleInfo : public IShopItemData {
public:
    // Part of the keys already stored on devices: with another prefix the old marks would not be
    // found, and units would count as recently unblocked again.
    static constexpr const char* PREFS_VEHICLE_PREFIX = "recentlyUnblockedVehicle";

    /// One entry of "tanks". Throws without a valid "price".
    void LoadFromDictionary(const engine::Value& dictionary);
    engine::Value ToDictionary() const;

    int Id() const override { return id; }
    ShopItemType Type() const override { return ShopItemType::None; }
    bool LockCondition() const override;
    bool IsForVip() const override { return isVip; }
    bool VipCondition() const override { return false; }
    bool IsHidden() const override { return isHidden; }
    bool IsSpecial() const override { return isSpecial; }
    bool IsComingSoon() const override { return isComingSoon; }
    int AvailabilityLevel() const override { return availabilityLevel; }
    // Always false; the level is weighed in LockCondition instead.
    bool IsAvailableByLevel() const override { return false; }
    std::string Description() const override { return vehicleName; }
    int Position() const override { return position; }
    // The colons pick the type, which the method of the same name hides inside the class.
    std::optional<::Price> Price() const override { return price; }

    /// Throws: a unit's discounts come from the special offers.
    void SetDiscount(const DiscountInfo& discount) override;
    bool HasActiveDiscount() const override { return false; }
    std::optional<::Price> DiscountedPrice() const override { return std::nullopt; }
    int DiscountVal() const override { return 0; }
    std::optional<::DirectInAppData> DirectInAppData() const override { return std::nullopt; }

    bool IsUnblockedRecently() const override { return isUnblockedRecently; }
    void SetIsUnblockedRecently(bool recently) override;

    bool IsPurchased() const;
    /// The step of level n is element n - 1. Empty for `ModuleType::None`.
    const std::vector<ModuleUpgrade>& UpgradesOf(ModuleType type) const;
    // Levels count from 1, so the number of steps is also the highest level: five steps give 5,
    // and no steps give 0.
    int GetMaxUpgradeLevel(ModuleType type) const { return static_cast<int>(UpgradesOf(type).size()); }
    float GetBaseParameterValue(UnitParameter parameter) const;

    int position = 0;
    // Ties the record to the profile's purchases, the shop's cells and the stored mark, so it must
    // be set before those are asked.
    int id = 0;
    std::string vehicleName;
    int vehicleGroup = 0; ///< From 1.
    // The player level below which LockCondition locks a unit that is not bought.
    int availabilityLevel = 0;
    bool isVip = false;
    // A hidden unit still gets a cell in the shop if the player owns it.
    bool isHidden = false;
    bool isSpecial = false;
    bool isIgnoringCritHits = false;
    bool isComingSoon = false;
    // True once LoadFromDictionary has run to its end.
    bool isLoadedFromServer = false;
    // Not part of the dictionary in either direction, so loading leaves it as it is.
    UnitType tankType = UnitType::Light;
    ::Price price;
    float baseArmor = 0;
    float baseDamage = 0;
    float baseRocketDamage = 0;
    float baseSpeed = 0;
    float baseROF = 0;
    // The one parameter here for which the comparison bars treat a smaller value as better.
    float baseReloadTime = 0;
    int turretRotationSpeed = 0;
    int baseMagazine = 0;
    float baseIRCMROF = 0;
    // Change it through SetIsUnblockedRecently, or the stored mark falls out of step.
    bool isUnblockedRecently = false;
    std::vector<ModuleUpgrade> cannonUpgrades, reloaderUpgrades, armorUpgrades, engineUpgrades, tracksUpgrades;
};
