#pragma once

#include "game/bank/offers/SpecialOffer.h"
#include "game/bank/offers/SpecialOfferType.h"

#include <memory>

class Bodykit;
class BodyKitShop;
class BodykitBonusFormatter;
class BodykitShopItemCell;

/// A camouflage at a discount. Its button opens the camouflage shop on it, where its cell carries the sale sticker.
class PatternOffer : public ShopOffer {
public:
    void UpdateItem() override;
    bool IsOwned() const override;
    bool IsInShop() const override;

    /// For the weapon offers, which share all of this but the catalogue, shop and pictures.
    void InitializeForDecalShop(int itemId, int offerDiscount, double offerEndTime, Ref<SpecialOfferPrefab> frame)
    {
        Initialize(itemId, offerDiscount, offerEndTime, frame);
    }

protected:
    void DoSubscription() override;
    void SetShopItem() override;
    void UpdateSaleSticker() override;
    void OnLanguageChangeMessageHandler() override;
    void SetInfo() override;
    void SetPrice() override;
    void SetSprite() override;
    void BtnBuyClickHandler(Ref<Touchable> button) override;
    std::string ViewName() const override { return "PatternOffer"; }

    virtual std::shared_ptr<Bodykit> FindItem() const;
    virtual std::unique_ptr<BodykitBonusFormatter> MakeFormatter() const;
    virtual Ref<BodyKitShop> ItsShop() const;
    virtual bool IsItsCell(const BodykitShopItemCell& cell) const;
    virtual SpecialOfferType Kind() const { return SpecialOfferType::PatternOffer; }
    virtual void SubscribeShopFilled();

    /// Hides the cell's sticker, and gives the shop its usual box back if it shows this item.
    void ResetItem();

private:
    void TakeCellSticker();

    std::shared_ptr<Bodykit> bodykit;
    std::shared_ptr<BodykitBonusFormatter> bodykitBonusFormatter;
};

/// A weapon at a discount, in the weapon shop.
class DecalOffer : public PatternOffer {
public:
    bool IsOwned() const override;

protected:
    std::string ViewName() const override { return "DecalOffer"; }
    std::shared_ptr<Bodykit> FindItem() const override;
    std::unique_ptr<BodykitBonusFormatter> MakeFormatter() const override;
    Ref<BodyKitShop> ItsShop() const override;
    bool IsItsCell(const BodykitShopItemCell& cell) const override;
    SpecialOfferType Kind() const override { return SpecialOfferType::DecalOffer; }
    void SubscribeShopFilled() override;
};
