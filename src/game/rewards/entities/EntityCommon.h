#pragma once

#include "engine/value/Value.h"
#include "game/rewards/entities/EntityTypes.h"
#include "game/shop/prices/Price.h"

#include <optional>
#include <string>

/// One thing that the server hands out or sells: money, a consumable, a pattern or a weapon. It only describes it.
class EntityCommon {
public:
    /// What is missing is logged and keeps its default; a count that is no number throws.
    explicit EntityCommon(const engine::Value& dictionary);

    EntityTypes Type() const { return type; }
    int Id() const { return id; }
    int Amount() const { return share.amount; }
    int Lifetime() const { return share.lifetime; } ///< Seconds.

    /// The money handed out, or else the price.
    ::SimplePrice SimplePrice() const { return share.money.value_or(::SimplePrice()); }
    const std::optional<::Price>& Price() const { return price; }
    void SetPrice(std::optional<::Price> value) { price = value; }
    ::BgColorType BgColorType() const { return bgColorType; }

    /// How much of it there is, as its cell writes it.
    std::string Text() const { return TextOf(share); }
    std::string GetSprite(bool useConsumableSpriteWithFrame) const;

    static std::string GetConsumableAmountText(int amount);
    static std::string GetCamOrDecalAmountText(int lifetime);

protected:
    /// How much of the reward one kind of player gets.
    struct Share {
        int amount = 0;
        int lifetime = 0;
        std::optional<::SimplePrice> money;
    };

    struct ShareKeys {
        const char* money;
        const char* amount;
        const char* lifetime;
    };

    /// Returns the part of the dictionary that describes the item, or null.
    engine::Value ReadShare(const engine::Value& dictionary, const ShareKeys& keys, Share& output) const;
    std::string TextOf(const Share& shown) const;

private:
    EntityTypes type = EntityTypes::none;
    int id = 0;
    Share share;
    std::optional<::Price> price;
    ::BgColorType bgColorType = ::BgColorType::none;
};

/// A reward of which a VIP player gets more.
class EntityVipCommon : public EntityCommon {
public:
    explicit EntityVipCommon(const engine::Value& dictionary);

    int VipAmount() const { return vipShare.amount; }
    int VipLifetime() const { return vipShare.lifetime; }
    const std::optional<::SimplePrice>& VipSimplePrice() const { return vipShare.money; }
    std::string VipText() const { return TextOf(vipShare); }

private:
    Share vipShare;
};

/// A reward that also has a bonus for watching an advert.
class EntityVipWithAdsCommon : public EntityVipCommon {
public:
    explicit EntityVipWithAdsCommon(const engine::Value& dictionary);

    int AdsAmount() const { return adsShare.amount; }
    int AdsLifetime() const { return adsShare.lifetime; }
    const std::optional<::SimplePrice>& AdsSimplePrice() const { return adsShare.money; }
    std::string AdsBonusText() const { return TextOf(adsShare); }
    std::string GetSpriteForAds() const;

private:
    Share adsShare;
};
