/*
 * Ties a shared VIP product to the length and the sprite shown for it, so that both can differ
 * from the product's own.
 */
#pragma once

#include "game/core/tools/Clock.h"

#include <memory>
#include <string>

class CorvaneProduct;

/// One VIP product and how many whole days it gives.
class VipPrice {
public:
    static constexpr int SECONDS_IN_DAYS = Clock::DAY_SECONDS;

    // The product must not be null: it is read at once, and later without a check.
    explicit VipPrice(std::shared_ptr<const CorvaneProduct> product);

    // Takes the days and the sprite as given, without comparing them with the product.
    void RewriteItem(std::shared_ptr<const CorvaneProduct> product, int days, std::string spriteName);

    const std::string& IapId() const;
    const CorvaneProduct& Product() const { return *product; }
    int VipDurationDays() const { return vipDurationDays; }
    const std::string& SpriteName() const { return spriteName; }

private:
    std::shared_ptr<const CorvaneProduct> product;
    int vipDurationDays = 0;
    std::string spriteName;
};
