/*
 * Implements most of the shop item interface on top of a record read once from the catalogue.
 * Beside that record it keeps the state that changes later: the discount and the mark for a recent
 * unblocking. `Type` stays pure, so a derived class has to supply it before an item can be made.
 */
#pragma once

#include "game/shop/catalogue/EntityDataCommon.h"
#include "game/shop/catalogue/IShopItemData.h"

/// A shop item made from the common keys of a catalogue entry, which can carry a discount.
class EntityData : public IShopItemData {
public:
    explicit EntityData(const JsonPrefs& entry);

    int Id() const override { return common.id; }
    bool LockCondition() const override;
    bool IsForVip() const override { return common.isVip; }
    bool VipCondition() const override;
    bool IsHidden() const override { return common.isHidden; }
    bool IsSpecial() const override { return common.isSpecial; }
    bool IsComingSoon() const override { return common.isComingSoon; }
    int AvailabilityLevel() const override { return common.availabilityLevel; }
    bool IsAvailableByLevel() const override;
    // Empty unless a derived class overrides it.
    std::string Description() const override { return {}; }
    int Position() const override { return common.position; }
    // The leading :: is needed because inside the class `Price` names this method, not the type.
    std::optional<::Price> Price() const override { return common.price; }
    void SetDiscount(const DiscountInfo& value) override { discount = value; }
    // A discount stays stored after it has run out, so its presence alone is not enough.
    bool HasActiveDiscount() const override { return discount && discount->IsActive(); }
    // Goes through the virtual `Price`, so a class that overrides that changes the discounted
    // price with it.
    std::optional<::Price> DiscountedPrice() const override { return Discounted(Price()); }
    int DiscountVal() const override { return discount ? discount->Value() : 0; }
    std::optional<::DirectInAppData> DirectInAppData() const override { return directInAppData; }
    bool IsUnblockedRecently() const override { return isUnblockedRecently; }
    void SetIsUnblockedRecently(bool recently) override { isUnblockedRecently = recently; }

    // Gives out the optional itself, so a caller can also clear the discount, which `SetDiscount`
    // cannot do.
    std::optional<DiscountInfo>& Discount() { return discount; }
    const std::optional<DiscountInfo>& Discount() const { return discount; }

protected:
    /// A price less the discount, while that runs.
    std::optional<::Price> Discounted(std::optional<::Price> price) const;

private:
    // Filled by the constructor; no method of this class writes to it afterwards.
    EntityDataCommon common;
    std::optional<DiscountInfo> discount;
    std::optional<::DirectInAppData> directInAppData;
    bool isUnblockedRecently = false;
};
