#pragma once

#include "game/bank/offers/SpecialOffer.h"

#include <memory>

class VehicleInfo;

/// A soldier at a discount. Its button opens the unit shop on him, and his cell carries the sale sticker.
class VehicleOffer : public ShopOffer {
public:
    void UpdateItem() override;
    bool IsOwned() const override;
    bool IsInShop() const override;

    /// Takes the sticker of the soldier's cell. Without a cell the frame hides and the view destroys itself: false.
    bool AttachToCell();

protected:
    void DoSubscription() override;
    void SetShopItem() override;
    void UpdateSaleSticker() override;
    void SetInfo() override;
    void SetPrice() override;
    void SetSprite() override {}
    void BtnBuyClickHandler(Ref<Touchable> button) override;
    std::string ViewName() const override { return "VehicleOffer"; }

private:
    bool TakeCellSticker();

    std::shared_ptr<VehicleInfo> vehicleShopItem;
};
