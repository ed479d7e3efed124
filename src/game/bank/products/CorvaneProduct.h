#pragma once

#include "game/bank/products/Store.h"
#include "game/shop/prices/Price.h"

#include <optional>
#include <string>

class JsonPrefs;

/// How a store treats a product.
NAMED_ENUM(StoreProductKind, Consumable, NonConsumable, Subscription);

/// Something that is sold for real money: an entry of the options' "DonateCatalog".
class CorvaneProduct {
public:
    NAMED_ENUM(ProductType, Silver, Gold, Vip, Kit, All);

    /// What is missing takes its default. Only a price in an unknown currency throws.
    explicit CorvaneProduct(const JsonPrefs& entry);

    const std::string& ID() const { return id; }
    int IDInt() const { return idInt; }
    ProductType Type() const { return type; }
    const std::string& Title() const { return title; }
    const std::optional<std::string>& SpriteName() const { return spriteName; }

    /// Its ids in the stores that do not know it by `ID`.
    const engine::OrderedMap<Store, std::string>& Aliases() const { return aliases; }
    StoreProductKind IAPProductType() const { return iapProductType; }
    int VIPSeconds() const { return vipSeconds; }
    int TrialInSeconds() const { return trialInSeconds; }

    /// The game's money that it gives, and the part of that which is called a bonus.
    const std::optional<::Price>& Price() const { return price; }
    const std::optional<::Price>& BonusPrice() const { return bonusPrice; }
    const std::optional<::Price>& FullPrice() const { return fullPrice; }
    void SetFullPrice(std::optional<::Price> value) { fullPrice = value; }
    const std::optional<::Price>& TrialPrice() const { return trialPrice; }
    bool ShowBonusPrice() const { return showBonusPrice; }

    /// The real money that labels show until the store has told its own price, and the code of its currency.
    double CostForPlayer() const { return costForPlayer; }
    const std::string& Currency() const { return currency; }

    bool IsActive() const { return isActive; }
    bool Animated() const { return animated; }
    bool ForCash() const { return forCash; }

private:
    std::string id;
    int idInt;
    ProductType type;
    std::string title;
    std::optional<std::string> spriteName;
    engine::OrderedMap<Store, std::string> aliases;
    StoreProductKind iapProductType;
    int vipSeconds;
    int trialInSeconds;
    std::optional<::Price> price;
    std::optional<::Price> bonusPrice;
    std::optional<::Price> fullPrice;
    std::optional<::Price> trialPrice;
    bool showBonusPrice;
    double costForPlayer;
    bool isActive;
    bool animated;
    bool forCash;
    std::string currency;
};
