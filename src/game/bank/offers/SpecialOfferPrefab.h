#pragma once

#include "game/Engine.h"
#include "game/bank/offers/SpecialOfferType.h"

#include <string>

class OldPriceRenderer;
class PriceRenderer;
class SaleSticker;

namespace engine {
class HitBox;
class Label;
class Sprite;
class Touchable;
} // namespace engine

/// What the offers page places in its columns: an offer's frame or a category's separator.
class ISpecialOffersPagePrefab {
public:
    virtual ~ISpecialOffersPagePrefab() = default;
    /// Width and height.
    virtual Vector2 FrameSize() const = 0;
    virtual Ref<SceneObject> MainTransform() const = 0;
};

/// The frame of one special offer on the offers page, which its offer view fills.
class SpecialOfferPrefab : public Component, public ISpecialOffersPagePrefab {
public:
    void Describe(Fields& field) override;

    SpecialOfferType OfferType() const { return offerType; }
    const Ref<PriceRenderer>& GetPriceRenderer() const { return priceRenderer; }
    const Ref<OldPriceRenderer>& GetOldPriceRenderer() const { return oldPriceRenderer; }
    const Ref<Sprite>& SprProduct() const { return sprProduct; }
    const Ref<Label>& LblBuy() const { return lblBuy; }
    const Ref<Touchable>& BtnBuy() const { return btnBuy; }
    const Ref<Label>& Info() const { return info; }
    const Ref<Sprite>& VipLabel() const { return vipLabel; }
    const Ref<SaleSticker>& GetSaleSticker() const { return saleSticker; }
    const std::string& FormatSpriteName() const { return formatSpriteName; }

    Vector2 FrameSize() const override;
    Ref<SceneObject> MainTransform() const override { return &Object(); }

    /// A change of what shows lays the offers page out again.
    void SetActive(bool active);

private:
    SpecialOfferType offerType = SpecialOfferType::GoldOffer;
    Ref<PriceRenderer> priceRenderer;
    Ref<OldPriceRenderer> oldPriceRenderer;
    Ref<Sprite> sprProduct;
    Ref<Label> lblBuy;
    Ref<Touchable> btnBuy;
    Ref<Label> info;
    Ref<Sprite> vipLabel;
    Ref<SaleSticker> saleSticker;
    Ref<HitBox> bgCollider;
    std::string formatSpriteName;
};
