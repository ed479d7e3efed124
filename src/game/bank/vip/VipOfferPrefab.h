#pragma once

#include "game/bank/BankLotBase.h"

#include <string>

class HorizontalLayout;
class OldPriceRenderer;

namespace engine {
class Label;
}

/// One VIP product in the VIP shop: its price, its length in days, and for a VIP player the renewal's longer length.
class VipOfferPrefab : public BankLotBase {
public:
    void Describe(Fields& field) override;

    /// Sprite name, product id, days, price text, product id.
    void Initialize(const std::vector<std::any>& parameters) override;
    void OnClick(Ref<Touchable> clicked);
    void CheckRenewal();

    const std::string& OfferIapId() const { return offerIapId; }
    int VipDurationDays() const { return vipDurationDays; }
    const Ref<Label>& LocalizedPrice() const { return localizedPrice; }
    /// The lot's length; its object's name is the key of the length's text.
    const Ref<Label>& ExpirationLabel() const { return expirationLable; }
    /// Null where the template has none.
    const Ref<OldPriceRenderer>& GetOldPriceRenderer() const { return oldPriceRenderer; }
    void RealignDuration();

private:
    void OnEnable() override;
    void ShowTexts();
    void ShowDurationUnit();
    void OnLanguageChange();

    std::string offerIapId;
    int vipDurationDays = 0;
    Ref<Label> localizedPrice;
    Ref<Label> expirationLable;
    Ref<Sprite> mainSprite;
    Ref<Sprite> offerBackground;
    Ref<Touchable> buyButton;
    Ref<OldPriceRenderer> oldPriceRenderer;
    Ref<HorizontalLayout> durationAligner;
    Ref<SceneObject> durationUnit; ///< The word for days, after a length that is a bare number of days.
    bool specialOfferIsAcive = false;
    bool followsLanguage = false;
};
