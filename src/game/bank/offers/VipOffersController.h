#pragma once

#include "game/bank/offers/SpecialOffersController.h"

#include <string>

class VipSpecialOffer;

/// The VIP shop's lots that give extra days while their offer lasts.
class VipOffersController : public SpecialOffersController {
public:
    static Ref<VipOffersController> Instance() { return instance; }

    std::vector<Ref<SpecialOffer>> OfferViews() const override;
    bool AnyItemIsOnSale() const override;
    void RefreshOffers() override;
    /// VIP offers are asked by product, through `CheckIfVipOfferOnSale`.
    bool CheckIfItemOnSale(int) const override { return false; }

    /// The product has an offer with at least a second left.
    bool CheckIfVipOfferOnSale(const std::string& productId) const;
    /// A view enters itself once it knows its product.
    void Enter(const std::string& productId, Ref<VipSpecialOffer> offer);

protected:
    void OnWake() override;
    void OnDestroy() override;

    std::string ClassName() const override { return "VipOffersController"; }
    void ParseOffers() override;
    /// In gold, what the player pays for the product; 0 for an unknown product.
    std::optional<Price> GetOfferPrice(const engine::Value& entry) const override;
    bool IsVipOffer(int) const override { return false; }
    bool IsOfferedItemIsLocked(int) const override { return false; }

private:
    static inline Ref<VipOffersController> instance;

    engine::OrderedMap<std::string, Ref<VipSpecialOffer>> vipSpecialOffers;
};
