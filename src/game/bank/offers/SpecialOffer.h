#pragma once

#include "game/Engine.h"
#include "game/shop/prices/Price.h"

#include <cstdint>

class CorvaneSplashScreen;
class CrewsVM;
class IMessageBrokerGlobal;
class SaleSticker;
class SpecialOfferPrefab;
class UnitParameterCalculator;

namespace engine {
class Touchable;
}

/// The view of one special offer: it fills the offer's frame, counts the offer's time on the hangar clock, shows or
/// hides the frame, and knows what the frame's button does.
class SpecialOffer : public Component {
public:
    /// None of the crews' view model is bound while crews are off.
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<CorvaneSplashScreen> splashScreen,
                   Ref<UnitParameterCalculator> parameterCalculator, IfBound<Ref<CrewsVM>> crews);

    int Id() const { return id; }
    double EndTime() const { return endTime; }
    /// Whole seconds left, cut toward zero; negative once the offer is over.
    std::int64_t Remain() const;
    const Ref<SpecialOfferPrefab>& Frame() const { return offerFrame; }

    /// Hidden while less than a second is left, or while the player may not have the offer.
    virtual void UpdateItem();
    virtual bool IsLimited() const { return false; }

    void SubscribeOnTimer();
    void UnsubscribeFromTimer();

protected:
    void OnDestroy() override;

    virtual void DoSubscription();
    /// In this order: the button, the price, the picture, the text, the object's name, the sticker.
    void InitializeOfferFrame();
    virtual void SetBtn();
    virtual void SetInfo() = 0;
    virtual void SetPrice() = 0;
    virtual void SetSprite() = 0;
    virtual void BtnBuyClickHandler(Ref<Touchable> button) = 0;
    virtual void SetOfferSaleSticker() = 0;
    virtual std::string ViewName() const = 0;

    void ShowFrame(bool shown) const;
    /// Once, however often the frame is filled.
    void BindBuyButton();

    int id = 0;
    double endTime = 0;
    Ref<SpecialOfferPrefab> offerFrame;
    Ref<IMessageBrokerGlobal> broker;
    Ref<CorvaneSplashScreen> splash;
    Ref<UnitParameterCalculator> calculator;
    Ref<CrewsVM> crewsVM;

private:
    void OnTick(double timeStamp);
    void OnBuyClicked(Ref<Touchable> button) { BtnBuyClickHandler(button); }
};

/// An offer of something that a hangar shop sells for silver or gold: a soldier, crew, camouflage or weapon. Its
/// button leads into that shop, which then charges `DiscountPrice`.
class ShopOffer : public SpecialOffer {
public:
    int Discount() const { return discount; }
    const Price& DiscountPrice() const { return discountPrice; }

    /// The discount is kept within 0..100.
    void Initialize(int itemId, int offerDiscount, double offerEndTime, Ref<SpecialOfferPrefab> frame);

    virtual bool IsOwned() const = 0;
    virtual bool IsInShop() const = 0;

protected:
    void DoSubscription() override;
    virtual void SetShopItem() = 0;
    virtual void UpdateSaleSticker() { UpdateItem(); }
    virtual void OnLanguageChangeMessageHandler() { SetInfo(); }
    void SetOfferSaleSticker() override;
    void ShowCellSticker(bool shown) const;

    int discount = 0;
    Ref<SaleSticker> saleSticker; ///< On the item's cell in its shop.
    Price discountPrice;
};
