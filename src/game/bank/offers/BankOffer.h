#pragma once

#include "game/bank/offers/SpecialOffer.h"

#include <string>

/// A gold or silver lot of the bank that gives more during the offer. It is bought right in its frame.
class BankOffer : public SpecialOffer {
public:
    const std::string& CorvaneKey() const { return corvaneKey; }
    /// What the lot gives while the offer runs.
    const ::Price& Price() const { return price; }

    void Initialize(std::string productId, const ::Price& offerPrice, double offerEndTime,
                    Ref<SpecialOfferPrefab> frame);

    void UpdateItem() override;
    /// The player has had as many of this currency's offers as he may.
    bool IsLimited() const override;

protected:
    void DoSubscription() override;
    void SetBtn() override;
    void SetInfo() override {}
    void SetPrice() override;
    void SetSprite() override;
    void BtnBuyClickHandler(Ref<Touchable> button) override;
    void SetOfferSaleSticker() override;
    std::string ViewName() const override { return "BankOffer"; }

private:
    std::string corvaneKey;
    ::Price price;
};
