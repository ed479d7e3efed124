/*
 * Reads a reward in layers: the base class takes the common share, and the VIP and advert classes
 * each add another share of the same item. ReadShare does this for all three, with the key names
 * as the difference. The type and id are held once, in the base.
 */
#include "game/rewards/entities/EntityCommon.h"

#include "game/Engine.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/tools/Clock.h"
#include "game/core/tools/MiscTools.h"
#include "game/rewards/entities/RewardParts.h"

EntityCommon::EntityCommon(const Value& dictionary)
{
    CollectionExtensions::Extract(dictionary, "type", type);
    CollectionExtensions::Extract(dictionary, "backColor", bgColorType, false);
    // The default price means the common share has money after construction, while the VIP and
    // advert shares may have none.
    share.money = RewardParts::Money(dictionary, "price", false).value_or(::SimplePrice());

    const Value item = ReadShare(dictionary, {"money", "amount", "lifetime"}, share);
    id = RewardParts::Number(item, "id");
}

Value EntityCommon::ReadShare(const Value& dictionary, const ShareKeys& keys, Share& output) const
{
    const Value item = RewardParts::Item(dictionary, type);
    if (type == EntityTypes::money) {
        if (const auto money = RewardParts::Money(dictionary, keys.money, true))
            output.money = money;
    } else if (type == EntityTypes::consumable) {
        // A consumable's count goes into both fields, so an amount of 5 also reads as a lifetime
        // of 5.
        output.lifetime = output.amount = RewardParts::Number(item, keys.amount);
    } else {
        output.lifetime = RewardParts::Number(item, keys.lifetime);
    }
    return item;
}

std::string EntityCommon::TextOf(const Share& shown) const
{
    return RewardParts::AmountText(type, shown.money, shown.amount, shown.lifetime);
}

std::string EntityCommon::GetSprite(bool useConsumableSpriteWithFrame) const
{
    return RewardParts::SpriteName(type, share.money, id, "{0:000}", useConsumableSpriteWithFrame);
}

std::string EntityCommon::GetConsumableAmountText(int amount)
{
    return MiscTools::GetCultureSpecificFormatOfNumber(amount);
}

std::string EntityCommon::GetCamOrDecalAmountText(int lifetime)
{
    // A lifetime of zero or less gives an empty text, not a timer at zero.
    return lifetime > 0 ? Clock::GetTimerString(lifetime, true) : "";
}

EntityVipCommon::EntityVipCommon(const Value& dictionary) : EntityCommon(dictionary)
{
    // Relies on the base constructor having read the type, which ReadShare uses to choose the
    // section. The returned item is not needed, as the id is already known.
    ReadShare(dictionary, {"vipMoney", "vipAmount", "vipLifetime"}, vipShare);
}

EntityVipWithAdsCommon::EntityVipWithAdsCommon(const Value& dictionary) : EntityVipCommon(dictionary)
{
    ReadShare(dictionary, {"adsMoney", "adsAmount", "adsLifetime"}, adsShare);
}

std::string EntityVipWithAdsCommon::GetSpriteForAds() const
{
    // Uses the advert's own money, so a money sprite follows the advert bonus and not the common
    // share.
    return RewardParts::SpriteName(Type(), adsShare.money, Id(), "{0:000}", true);
}
