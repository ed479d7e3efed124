/*
 * Tests how the special offers page lays out its frames, shows its tabs, glides to a kind of offer
 * and fits large amounts on its cards. The fixture spawns a layout page, and AddFrame copies the
 * page's own prefabs into the scroll content and enters them in the page's static list.
 * RepositionFrames then places what that list holds, so it has to run after the frames are added
 * and before positions are read. The expected coordinates follow from the frame size and the
 * screen width of the test page.
 */
#include "game/bank/offers/SpecialOffersPage.h"
#include "engine/content/Resources.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sizable.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Widget.h"
#include "game/bank/offers/SpecialOfferPrefab.h"
#include "game/bank/offers/SpecialOffersScroller.h"
#include "game/bank/offers/SpecialOffersSeparatorPrefab.h"
#include "game/ui/prices/OldPriceRenderer.h"
#include "game/ui/prices/PriceRenderer.h"
#include "support/Frames.h"
#include "support/HubServices.h"

#include <gtest/gtest.h>

namespace {

/// The page of `tests/content/OffersLayoutPage`, with frames of the hangar's templates: 360 by 250 each.
class OffersPage : public testing::Test {
protected:
    void SetUp() override
    {
        Contexts::Project().Bind<IMessageBrokerHangar>().FromInstance(std::make_shared<IMessageBrokerHangar>());
        StartHubServices();
        root = Resources::Spawn("OffersLayoutPage");
        page = SpecialOffersPage::Instance();
        // The instance exists only once the page has been spawned. A fatal failure here keeps the
        // test body from running with a null page.
        ASSERT_TRUE(page);
    }

    Ref<SpecialOfferPrefab> AddFrame(SpecialOfferType type)
    {
        const Ref<SceneObject> frame =
            page->PrefabFor(type, false)->Object().Copy({.parent = SpecialOffersPage::ScrollArea()->Content()});
        // Copying alone puts the frame on the scene; the layout works from this list, so a frame
        // missing from it would not be placed.
        SpecialOffersPage::SpecialOfferFrames.push_back(frame->Get<SpecialOfferPrefab>());
        return frame->Get<SpecialOfferPrefab>();
    }

    static Vector2 At(const Ref<SpecialOfferPrefab>& frame)
    {
        const Vector3 position = frame->Object().LocalPosition();
        return {position.x, position.y};
    }

    const ResetAtEnd reset;
    Ref<SceneObject> root;
    Ref<SpecialOffersPage> page;
};

} // namespace

TEST_F(OffersPage, KindsStandInColumnsEachFromTheStartOfAScreen)
{
    const Ref<SpecialOfferPrefab> gold[] = {AddFrame(SpecialOfferType::GoldOffer),
                                            AddFrame(SpecialOfferType::GoldOffer),
                                            AddFrame(SpecialOfferType::GoldOffer)};
    const Ref<SpecialOfferPrefab> soldier = AddFrame(SpecialOfferType::VehicleOffer);
    page->RepositionFrames();

    // Two frames fit one column (20 + 250 + 10 + 280 is not above 600), the third does not.
    EXPECT_EQ(At(gold[0]), Vector2(244, -155));
    EXPECT_EQ(At(gold[1]), Vector2(244, -415));
    EXPECT_EQ(At(gold[2]), Vector2(624, -155));
    // The next kind's column would begin at 824: its separator goes on to 1280, and its frames behind it.
    EXPECT_EQ(At(soldier), Vector2(1524, -155));
    // The right edge's separator stands at 2560, and closes the content.
    EXPECT_EQ(SpecialOffersPage::ScrollArea()->ContentLength(), 2560 + 20 + 24 + 40);

    const std::vector<Ref<ToggleButton>>& tabs = root->Find("Tabs")->Get<ToggleGroup>()->Toggles();
    for (int index = 0; index < static_cast<int>(tabs.size()); ++index)
        EXPECT_EQ(tabs[index]->Object().IsActiveSelf(), index == 0 || index == 3) << index;
}

TEST_F(OffersPage, AHiddenFrameLeavesTheLayoutAndItsKindsTabWithIt)
{
    const Ref<SpecialOfferPrefab> gold = AddFrame(SpecialOfferType::GoldOffer);
    const Ref<SpecialOfferPrefab> soldier = AddFrame(SpecialOfferType::VehicleOffer);
    page->RepositionFrames();
    EXPECT_EQ(At(soldier), Vector2(1524, -155));

    // No call of RepositionFrames follows: hiding a frame has to renew the layout by itself. The
    // soldier moves from 1524 to 244, as if the gold frame had never been there.
    gold->SetActive(false);
    EXPECT_EQ(At(soldier), Vector2(244, -155)) << "the soldiers close up to the start";
    EXPECT_FALSE(root->Find("Tabs/tab0")->IsActiveSelf());
    EXPECT_EQ(root->Find("Tabs")->Get<ToggleGroup>()->SelectedIndex(), 3) << "the next shown tab is selected";
}

TEST_F(OffersPage, AGlideRunsToItsEndOnTheHiddenPageAndNeverOnContentNoLongerThanTheView)
{
    AddFrame(SpecialOfferType::GoldOffer);
    AddFrame(SpecialOfferType::VehicleOffer);
    page->RepositionFrames();
    const Ref<ScrollArea> area = SpecialOffersPage::ScrollArea();
    const Ref<SpecialOffersScroller> scroller = root->Find("Offers")->Get<SpecialOffersScroller>();
    const Ref<SpecialOffersSeparatorPrefab> soldiers = scroller->GetSeparatorByType(SpecialOfferType::VehicleOffer);

    // The page is switched off before the glide starts. A glide that stopped with its page would
    // leave input disabled for the whole game.
    root->SetActive(false);
    scroller->ScrollToItem(soldiers.Get());
    EXPECT_FALSE(Pointers::IsEnabled()) << "no input while it glides";
    // Long enough for the glide to finish; the checks after it read the final state.
    RunSeconds(1.2f);
    EXPECT_TRUE(Pointers::IsEnabled());
    // Content moves left to bring a later item to the start of the view, hence the minus: a
    // separator at 1280 needs the content at -1280.
    EXPECT_EQ(area->Content()->LocalPosition().x, -soldiers->Object().LocalPosition().x);

    // With content exactly as long as the view there is nowhere to scroll, so no glide may start
    // and input must stay enabled.
    area->SetContentLength(area->VisibleLength());
    scroller->ScrollToItem(soldiers.Get());
    EXPECT_TRUE(Pointers::IsEnabled());
    EXPECT_FALSE(scroller->IsGliding());
}

TEST_F(OffersPage, ABigMoneyOffersAmountsKeepClearOfItsEdges)
{
    // As far from the card's edge as its picture and its caption keep: nearer, a grouped amount seems to touch it on
    // a small screen.
    constexpr float CLEARANCE = 20;
    const struct {
        SpecialOfferType type;
        Price amount;
        Price usualAmount;
    } cases[] = {
        {SpecialOfferType::GoldOffer, {1400, PriceCurrency::Gold}, {1000, PriceCurrency::Gold}},
        {SpecialOfferType::SilverOffer, {800000, PriceCurrency::Silver}, {600000, PriceCurrency::Silver}},
    };
    for (const auto& [type, amount, usualAmount] : cases) {
        const Ref<SceneObject> frame =
            page->PrefabFor(type, true)->Object().Copy({.parent = SpecialOffersPage::ScrollArea()->Content()});
        const Ref<SpecialOfferPrefab> offer = frame->Get<SpecialOfferPrefab>();
        offer->GetPriceRenderer()->SetPrice(amount);
        offer->GetOldPriceRenderer()->SetOldPrice(usualAmount);
        // The new texts need a frame to take their size before their bounds are measured.
        RunFrames();

        Rect inner = Flatten(frame->Get<Sprite>()->WorldBounds());
        // Shrinks the card by the clearance on all four sides: the origin moves in by 20, so width
        // and height lose 40.
        inner = {inner.x + CLEARANCE, inner.y + CLEARANCE, inner.width - 2 * CLEARANCE, inner.height - 2 * CLEARANCE};
        for (const char* path : {"Price/Icon", "Price/Amount", "OldPrice/Wrapper/Amount"}) {
            const Ref<SceneObject> part = frame->Find(path);
            ASSERT_TRUE(part) << path;
            const Ref<Widget> widget = part->Get<Widget>();
            const Rect drawn = Flatten(widget->WorldBounds());
            EXPECT_TRUE(drawn.x >= inner.x && drawn.y >= inner.y && drawn.Max().x <= inner.Max().x &&
                        drawn.Max().y <= inner.Max().y)
                << frame->Name() << "/" << path << " of " << amount.value << " comes within " << CLEARANCE
                << " of the card's edge";
        }
    }
}
