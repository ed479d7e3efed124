/*
 * Fills a VIP price from its product, with the length cut to whole days, so that 36 hours count as
 * 1 day.
 */
#include "game/bank/vip/VipPrice.h"

#include "game/bank/products/CorvaneProduct.h"

VipPrice::VipPrice(std::shared_ptr<const CorvaneProduct> value)
{
    const int days = value->VIPSeconds() / SECONDS_IN_DAYS;
    std::string sprite = value->SpriteName().value_or("");
    // The product is moved away here, so the days and the sprite name have to be read from it
    // beforehand.
    RewriteItem(std::move(value), days, std::move(sprite));
}

void VipPrice::RewriteItem(std::shared_ptr<const CorvaneProduct> value, int days, std::string sprite)
{
    product = std::move(value);
    vipDurationDays = days;
    spriteName = std::move(sprite);
}

const std::string& VipPrice::IapId() const
{
    return product->ID();
}
