#pragma once

#include "engine/base/Ref.h"
#include "game/customisation/bodykits/IStatGainer.h"
#include "game/shop/catalogue/IShopItemData.h"
#include "game/units/UnitParameter.h"

#include <string>
#include <vector>

class BodykitInEditor;

namespace engine {
class Sprite;
}

/// An item that a unit rents for some hours. Its gains are fractions of the unit's base values, except that a weapon's
/// magazine gain is a number of rounds. It has no discounts: the special offers keep their own prices.
class Bodykit : public IShopItemData, public IStatGainer {
public:
    static constexpr const char* FORMAT_BONUS_1 = "{0}+{1} {2}"; ///< For the rounded gains.
    static constexpr const char* FORMAT_BONUS_2 = "{0}+{1} {2}"; ///< For those written as they are.

    explicit Bodykit(const BodykitInEditor& source);

    int Id() const override { return id; }
    ShopItemType Type() const override { return ShopItemType::None; }
    bool LockCondition() const override;
    bool IsForVip() const override { return isVip; }
    bool VipCondition() const override { return false; }
    bool IsHidden() const override { return isHidden; }
    bool IsSpecial() const override { return isSpecial; }
    bool IsComingSoon() const override { return isComingSoon; }
    int AvailabilityLevel() const override { return availabilityLevel; }
    bool IsAvailableByLevel() const override { return false; }
    std::string Description() const override { return description; }
    int Position() const override { return 0; }

    /// For the shop's current unit; none without one.
    std::optional<::Price> Price() const override;
    void SetDiscount(const DiscountInfo& discount) override;
    bool HasActiveDiscount() const override { return false; }
    std::optional<::Price> DiscountedPrice() const override { return std::nullopt; }
    int DiscountVal() const override { return 0; }
    std::optional<::DirectInAppData> DirectInAppData() const override { return std::nullopt; }
    bool IsUnblockedRecently() const override { return isUnblockedRecently; }
    void SetIsUnblockedRecently(bool recently) override { isUnblockedRecently = recently; }

    float Damage() const override { return damageGain; }
    float RocketDamage() const override { return rocketDamageGain; }
    float Armor() const override { return armorGain; }
    float Speed() const override { return speedGain; }
    float ROF() const override { return rofGain; }
    float IRCMROF() const override { return ircmRofGain; }
    float Magazine() const override { return magazineGain; }
    float Reload() const override { return reloadGain; }
    float GetParameterValue(UnitParameter parameter) const;

    /// Groups count from 1. Throws for a group without a price.
    ::Price PriceForGroup(int unitGroup) const;

    /// Also the name of its icon's sprite.
    std::string IdString() const;
    const engine::Ref<engine::Sprite>& IconSprite() const { return iconSprite; }

    static int TargetBonus(float value);

    /// One line for each gain.
    std::string GetBonusesText() const;

    int id;
    bool isHidden;
    bool isVip;
    bool isSpecial;
    bool isComingSoon = false;
    int availabilityLevel;
    double lifetime; ///< Hours.
    float damageGain;
    float rocketDamageGain;
    float speedGain;
    float armorGain;
    float rofGain;
    float magazineGain;
    float reloadGain;
    float ircmRofGain;
    std::string description;
    std::vector<::Price> pricesToGroups;

protected:
    /// The flag is on until it has been stored as off, under the prefix and the item's id.
    void LoadUnblockedFlag(std::string_view prefix);
    void StoreUnblockedFlag(std::string_view prefix, bool recently);

private:
    engine::Ref<engine::Sprite> iconSprite;
    bool isUnblockedRecently = false;
};
