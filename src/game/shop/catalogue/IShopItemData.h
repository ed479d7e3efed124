#pragma once

#include "game/shop/catalogue/DirectInAppData.h"
#include "game/shop/prices/DiscountInfo.h"
#include "game/shop/prices/Price.h"

#include <optional>
#include <string>

NAMED_FLAGS(ShopItemType, None = 0, Vehicle = 1, Module = 2, Pattern = 4, Decal = 8, ConsumableKit = 16, Crew = 32,
            Decoratoins = 64, All = Vehicle | Module | Pattern | Decal);

/// Anything that a shop shows.
class IShopItemData {
public:
    virtual ~IShopItemData() = default;

    virtual int Id() const = 0;
    virtual ShopItemType Type() const = 0;

    /// The player's level is too low.
    virtual bool LockCondition() const = 0;
    virtual bool IsForVip() const = 0;

    /// The item needs no VIP account, or the player has one.
    virtual bool VipCondition() const = 0;

    /// Shown only to its owners.
    virtual bool IsHidden() const = 0;

    /// Not sold in the ordinary way.
    virtual bool IsSpecial() const = 0;
    virtual bool IsComingSoon() const = 0;
    virtual int AvailabilityLevel() const = 0;

    /// The player's level is strictly above `AvailabilityLevel`.
    virtual bool IsAvailableByLevel() const = 0;
    virtual std::string Description() const = 0;
    virtual int Position() const = 0;

    /// The list price.
    virtual std::optional<::Price> Price() const = 0;
    virtual void SetDiscount(const DiscountInfo& discount) = 0;
    virtual bool HasActiveDiscount() const = 0;

    /// The price to pay now.
    virtual std::optional<::Price> DiscountedPrice() const = 0;

    /// In per cent, whether or not the discount still runs.
    virtual int DiscountVal() const = 0;
    virtual std::optional<::DirectInAppData> DirectInAppData() const = 0;

    /// While it is set, an arrow points at the item's cell.
    virtual bool IsUnblockedRecently() const = 0;
    virtual void SetIsUnblockedRecently(bool recently) = 0;
};
