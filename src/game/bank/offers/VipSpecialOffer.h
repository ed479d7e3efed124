#pragma once

#include "game/bank/offers/SpecialOffer.h"

#include <string>

class VipOfferPrefab;

/// A VIP lot that gives extra days during the offer. Its frame buys it, and the VIP shop's own lot shows the longer
/// length too.
class VipSpecialOffer : public SpecialOffer {
public:
    const std::string& ProductId() const { return productId; }

    /// Enters itself in the VIP controller's offers.
    void Initialize(std::string offerProductId, int extraDays, double offerEndTime, Ref<SpecialOfferPrefab> frame);

    void UpdateItem() override;
    bool IsLimited() const override;
    /// Not limited, and the product has an offer with a second left.
    bool IsOfferActive() const;

protected:
    void DoSubscription() override;
    void SetInfo() override;
    void SetPrice() override;
    void SetSprite() override {}
    void BtnBuyClickHandler(Ref<Touchable> button) override;
    void SetOfferSaleSticker() override;
    std::string ViewName() const override { return "VipSpecialOffer"; }

private:
    std::string productId;
    int diffDurationDays = 0;
    Ref<VipOfferPrefab> vipOfferFrame;
};
