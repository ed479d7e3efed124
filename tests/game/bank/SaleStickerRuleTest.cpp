/*
 * Checks which discount the hangar button's sale sticker shows, and when it hides. Stub offers
 * hold a discount, an end time and an owned flag, and a stub controller serves them from a plain
 * list with a sale flag that the test sets. A test adds offers, then calls Tick, which subscribes
 * the controller to the hangar's timer, fires that timer once and reads the sticker's label. The
 * timer is static, so the subscription has to be dropped when a test ends.
 */
#include "engine/content/ComponentType.h"
#include "engine/content/Resources.h"
#include "engine/widgets/Label.h"
#include "game/bank/offers/SpecialOffer.h"
#include "game/bank/offers/SpecialOffersController.h"
#include "game/hangar/HangarController.h"
#include "game/startup/GameData.h"
#include "game/ui/prices/SaleSticker.h"
#include "game/units/parameters/UnitParameterCalculatorSoldier.h"
#include "support/HubServices.h"

#include <gtest/gtest.h>

namespace {

/// A shop offer with only what the hangar button's sticker reads of it.
class StickerOffer : public ShopOffer {
public:
    void Set(int offerDiscount, double offerEndTime, bool isOwned)
    {
        discount = offerDiscount;
        endTime = offerEndTime;
        owned = isOwned;
    }
    bool IsOwned() const override { return owned; }
    bool IsInShop() const override { return true; }

protected:
    void SetShopItem() override {}
    void SetInfo() override {}
    void SetPrice() override {}
    void SetSprite() override {}
    void BtnBuyClickHandler(Ref<Touchable>) override {}
    std::string ViewName() const override { return "StickerOffer"; }

private:
    bool owned = false;
};

/// A controller whose sale the test decides, as the crews' catalogue decides the crew controller's.
class StickerController : public SpecialOffersController {
public:
    std::vector<Ref<SpecialOffer>> OfferViews() const override { return views; }
    bool AnyItemIsOnSale() const override { return onSale; }
    bool CheckIfItemOnSale(int) const override { return onSale; }
    void SetSticker(Ref<SaleSticker> sticker) { saleSticker = std::move(sticker); }

    std::vector<Ref<SpecialOffer>> views;
    bool onSale = true;

protected:
    // Left empty so that waking does none of the base controller's own start; the fixture hands
    // over the sticker and the offers itself.
    void OnWake() override {}
    std::string ClassName() const override { return "StickerController"; }
    void ParseOffers() override {}
    std::optional<Price> GetOfferPrice(const engine::Value&) const override { return std::nullopt; }
    bool IsVipOffer(int) const override { return false; }
    bool IsOfferedItemIsLocked(int) const override { return false; }
};

} // namespace

// Registration stands at global scope, between two halves of the unnamed namespace. Both halves
// are the same namespace within this source, so the fixture below still sees the stubs.
REGISTER_COMPONENT(StickerOffer);
REGISTER_COMPONENT(StickerController);

namespace {

class HangarButtonSticker : public testing::Test {
protected:
    void SetUp() override
    {
        Contexts::Project().Bind<UnitParameterCalculatorSoldier, UnitParameterCalculator>().WithSteps();
        StartHubServices();
        sticker = Resources::Spawn("Widgets/SaleSticker")->Get<SaleSticker>();
        controller = SceneObject::Create("Controller")->Add<StickerController>();
        controller->SetSticker(sticker);
    }
    // The timer belongs to no object of this test, so a subscription left behind would reach into
    // the next one.
    void TearDown() override { controller->UnsubscribeFromTickSaleSticker(); }

    void AddOffer(int discount, double secondsLeft, bool owned)
    {
        const Ref<StickerOffer> offer = SceneObject::Create("Offer")->Add<StickerOffer>();
        // The end falls on a whole second. With secondsLeft at 0 and a clock of 1000.7 it is 1000,
        // so the offer ends within the current second rather than in the future.
        offer->Set(discount, std::floor(GameData::CorrectedCurrentTimeStamp()) + secondsLeft, owned);
        controller->views.push_back(offer);
    }

    /// The sticker's text, or nothing while it is hidden.
    std::optional<std::string> Tick() const
    {
        // A test may call Tick more than once; leaving before joining keeps one subscription
        // instead of piling them up.
        controller->UnsubscribeFromTickSaleSticker();
        controller->SubscribeOnTickSaleSticker();
        HangarController::OnTimerTick(GameData::CorrectedCurrentTimeStamp());
        const Ref<SceneObject> shown = sticker->Object().Find("Sticker");
        if (!shown || !shown->IsActiveSelf())
            return std::nullopt;
        return shown->Find("Label")->Get<Label>()->Text();
    }

    // Declared first and so destroyed last, after the references below have been released.
    const ResetAtEnd reset;
    Ref<SaleSticker> sticker;
    Ref<StickerController> controller;
};

} // namespace

TEST_F(HangarButtonSticker, ShowsTheBestDiscountOfWhatThePlayerHasNotGot)
{
    // The largest discount, 35, belongs to an owned offer and is passed over, which leaves 20 as
    // the best of 10 and 20.
    AddOffer(10, 3600, false);
    AddOffer(35, 3600, true);
    AddOffer(20, 3600, false);
    EXPECT_EQ(Tick(), "-20%");
}

TEST_F(HangarButtonSticker, AnOfferEndingNowStillCountsForTheDiscount)
{
    AddOffer(15, 0, false);
    AddOffer(5, 3600, false);
    EXPECT_EQ(Tick(), "-15%");
}

TEST_F(HangarButtonSticker, StaysHiddenWhileOnlyBoughtGoodsAreDiscounted)
{
    // As a crew bought while the catalogue still discounts it: on sale, but with no discount to show.
    AddOffer(30, 3600, true);
    EXPECT_EQ(Tick(), std::nullopt);

    // The reverse case: the offer is not owned and has a discount of 30, yet the sticker stays
    // hidden because the controller reports no sale. Both conditions are needed to show it.
    controller->onSale = false;
    controller->views.clear();
    AddOffer(30, 3600, false);
    EXPECT_EQ(Tick(), std::nullopt) << "nothing on sale";
}
