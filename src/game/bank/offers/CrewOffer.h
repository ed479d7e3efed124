#pragma once

#include "game/bank/offers/SpecialOffer.h"

#include <memory>

class CrewInfo;

/// A crew at a discount. Its button opens the crews shop on it, ready to be hired.
class CrewOffer : public ShopOffer {
public:
    void UpdateItem() override;
    bool IsOwned() const override;
    bool IsInShop() const override;

protected:
    void DoSubscription() override;
    void SetShopItem() override;
    void SetInfo() override;
    void SetPrice() override;
    void SetSprite() override {}
    void BtnBuyClickHandler(Ref<Touchable> button) override;
    std::string ViewName() const override { return "CrewOffer"; }

private:
    std::shared_ptr<CrewInfo> crewShopItem;
};
