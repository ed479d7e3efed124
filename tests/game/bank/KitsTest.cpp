/*
 * Checks how the kits manager turns profiles into models, how a kit's rewards are chosen and laid
 * out, and how its window and lot are drawn. Base kits are replaced by each profile that lists
 * them, while newbie kits keep their models and are updated in place, so their subscribers stay
 * attached. The manager announces changes and deletions through events, and the tests record these
 * to check their number and order. The drawing tests load the real resources and inspect the
 * widgets without rendering anything.
 */
#include "engine/content/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/kits/BaseKitModel.h"
#include "game/bank/kits/BaseKitsRewardItemsManager.h"
#include "game/bank/kits/KitsManager.h"
#include "game/bank/kits/NewbieKitModel.h"
#include "game/bank/kits/NewbieKitsDetails.h"
#include "game/bank/kits/ParamDict.h"
#include "game/bank/kits/rewards/NearestLot.h"
#include "game/bank/kits/rewards/RewardContainer.h"
#include "game/core/json/JsonPrefs.h"
#include "support/HubServices.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

class KitsManagerTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the reference can still be used here.
    ~KitsManagerTest() override { kits->Object().DestroyNow(); }

    void Read(const Value& profile) { kits->ParseKitsFromJson(JsonPrefs(profile)); }

    Ref<KitsManager> kits = SceneObject::Create("Kits")->Add<KitsManager>();
};

TEST_F(KitsManagerTest, BaseKitsAreMadeAnewFromEachProfileThatHasThem)
{
    std::vector<std::size_t> sizesWhenAnnounced;
    // Records the size inside the handler, because afterwards there is no telling whether the list
    // was filled before or after the announcement.
    kits->OnModelUpdate += {kits.Get(), [&] { sizesWhenAnnounced.push_back(kits->BaseKits()->size()); }};

    // The two entries for "a" are merged, gold from one and silver from the other. The entry
    // without an id and the bare 3 are skipped.
    Read(R"({"Kits": {"Base": [{"itemId": "a", "gold": 5}, {"gold": 9}, {"itemId": "a", "silver": 7}, 3]}})"_json);
    ASSERT_EQ(kits->BaseKits()->size(), 1u) << "one model for a repeated id, none without an id";
    // Holding the old model keeps it alive, so a new one cannot take its address and the
    // comparison further down means something.
    const std::shared_ptr<BaseKitModel> first = kits->BaseKits()->front();
    EXPECT_EQ(first->Gold(), 5);
    EXPECT_EQ(first->Silver(), 7);

    Read(R"({"Kits": {"Newbie": {}}})"_json);
    EXPECT_EQ(kits->BaseKits()->front(), first) << "a profile without \"Base\" leaves them";
    Read(R"({"Kits": {"Base": [{"itemId": "a"}]}})"_json);
    EXPECT_NE(kits->BaseKits()->front(), first) << "each profile makes new models";
    Read(R"({"Kits": {"Base": []}})"_json);
    EXPECT_TRUE(kits->BaseKits()->empty());
    // Three entries for four reads: the profile without "Base" announces nothing. The old kits are
    // already out of the list when the handler runs.
    EXPECT_EQ(sizesWhenAnnounced, (std::vector<std::size_t>{0, 0, 0})) << "announced before the list is filled";
}

TEST_F(KitsManagerTest, NewbieKitsKeepTheirModelsAndTellWhenTheyAreNoLongerShown)
{
    Read(R"({"Kits": {"Newbie": {"corvane.gold_kit": {"needToShow": true, "availableTo": 50}}}})"_json);
    const std::shared_ptr<NewbieKitModel> kit = kits->NewbieKits().At("corvane.gold_kit");
    std::vector<bool> shown;
    kit->OnNeedToShowChanged += {kits.Get(), [&](bool value) { shown.push_back(value); }};

    // Leaving out needToShow counts as false, which is the one change reported. A kit given as
    // null gets no model.
    Read(R"({"Kits": {"Newbie": {"corvane.gold_kit": {"availableTo": 60}, "corvane.vip_kit": null}}})"_json);
    EXPECT_EQ(kits->NewbieKits().At("corvane.gold_kit"), kit);
    EXPECT_EQ(kit->AvailableTo(), 60);
    EXPECT_FALSE(kits->NewbieKits().Contains("corvane.vip_kit"));
    // The kit is hidden already, so leaving the key out again reports nothing.
    Read(R"({"Kits": {"Newbie": {"corvane.gold_kit": {}}}})"_json);
    EXPECT_EQ(shown, std::vector{false}) << "once";
}

TEST_F(KitsManagerTest, ADeletedKitLeavesTheListsAndIsAnnounced)
{
    // The id "a" is used in both lists, so a single deletion has to find both kits.
    Read(R"({"Kits": {"Base": [{"itemId": "a", "tankId": 4}, {"itemId": "b"}],
        "Newbie": {"a": {"needToShow": true}}}})"_json);
    const std::shared_ptr<BaseKitModel> base = kits->BaseKits()->front();
    EXPECT_EQ(kits->BaseKitOfUnit(4), base);
    std::vector<std::shared_ptr<AbstractKit>> deleted;
    kits->OnModelDelete += {kits.Get(), [&](std::shared_ptr<AbstractKit> kit) { deleted.push_back(kit); }};

    // Both models are held here, since the manager drops them and their state is checked
    // afterwards.
    const std::shared_ptr<NewbieKitModel> newbie = kits->NewbieKits().At("a");
    kits->DeleteModel("a");
    EXPECT_EQ(deleted, (std::vector<std::shared_ptr<AbstractKit>>{newbie, base})) << "the newbie kit first";
    // The flag is cleared on the models too, so whoever still holds one sees that it is no longer
    // to be shown.
    EXPECT_FALSE(newbie->NeedToShow());
    EXPECT_FALSE(base->NeedToShow());
    EXPECT_TRUE(kits->NewbieKits().empty());
    ASSERT_EQ(kits->BaseKits()->size(), 1u);
    EXPECT_EQ(kits->BaseKits()->front()->ItemId(), "b");
    // The lookup by unit has to forget the kit together with the list.
    EXPECT_EQ(kits->BaseKitOfUnit(4), nullptr);
}

TEST(KitRewards, EachKindThatGivesSomethingOnceInTheTablesOrder)
{
    BaseKitModel kit("k");
    // The keys are deliberately not in the order expected below, which shows that the order of the
    // rewards does not come from the JSON. An id given as text, like "1", is accepted.
    kit.CollectAndValidateRewards(R"({"crewId": 3, "decalId": 2, "camouflageId": "1", "tankId": 4,
        "vip": 3, "silver": 5000, "gold": 0})"_json,
                                  nullptr);
    std::vector<std::string> ids;
    for (const auto& reward : kit.Rewards())
        ids.push_back(reward->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"RewardContainerSilver", "RewardContainerVip", "RewardContainerVehicle",
                                             "RewardContainerCamo", "RewardContainerDecal"}))
        << "no gold for 0, no crew while the crews are off";
    EXPECT_EQ(kit.Rewards().front()->Value(), 5000);
    // Index 3 is the camouflage, after silver, vip and vehicle.
    EXPECT_EQ(kit.Rewards()[3]->RewardOfferType(), SpecialOfferType::PatternOffer);

    // Collecting again replaces the earlier rewards. A negative amount and a text that is no
    // number give none.
    kit.CollectAndValidateRewards(R"({"gold": -5, "silver": "many"})"_json, nullptr);
    EXPECT_TRUE(kit.Rewards().empty());
}

// Makes a gold lot of the given amount. Without a sprite the key is left out altogether.
std::shared_ptr<const CorvaneProduct> Lot(int amount, const char* sprite = nullptr)
{
    Value entry = R"({"type": "Gold", "isActive": true})"_json;
    entry.Set("id", fmt::format("gold_{}", amount));
    entry.Set("price", ValueDictionary{{"value", amount}, {"currency", "Gold"}});
    if (sprite)
        entry.Set("spriteName", sprite);
    return std::make_shared<CorvaneProduct>(JsonPrefs(entry));
}

TEST(KitRewards, MoneyShowsThePictureOfTheNearestLot)
{
    const NearestLot::Products lots = {Lot(500), Lot(100), Lot(50)};
    const struct {
        int amount;
        std::string picture;
    } cases[] = {{120, "gold_1"}, {75, "gold_1"}, {10000, "gold_0"}, {1, "gold_2"}};
    // The number in the name is the lot's place in the list, counted from 0. For 120 the lot of
    // 100 is 20 away and the one of 500 is 380 away, so place 1 is taken. 75 is equally far from
    // 100 and 50, and the larger lot wins. Amounts beyond either end take the lot at that end.
    for (const auto& [amount, picture] : cases)
        EXPECT_EQ(NearestLot::SpriteName(lots, amount), picture) << amount;
    EXPECT_EQ(NearestLot::SpriteName({Lot(500), Lot(100, "chest")}, 120), "chest") << "its own picture first";
    EXPECT_EQ(NearestLot::SpriteName({}, 120), "") << "no lot, no picture";
}

TEST(KitRewards, TheRowStartsAtItsPaddingAndIsCentredWhenShort)
{
    const auto row = BaseKitsRewardItemsManager::LayOutRow(3, 100, 10, 10, 500);
    // The first item is at the padding of 10, and each next one is a width of 100 and a gap of 10
    // further on.
    EXPECT_EQ(row.positions, (std::vector<float>{10, 120, 230}));
    EXPECT_EQ(row.contentLength, 290);
    // Half of the room left over: (500 - 290) / 2.
    EXPECT_EQ(row.contentOffset, 105);
    EXPECT_FALSE(BaseKitsRewardItemsManager::LayOutRow(3, 100, 10, 10, 200).contentOffset) << "a row that scrolls";
}

TEST(KitDetails, TheVipPercentageRoundsHalvesToEven)
{
    const struct {
        float rate;
        int percent;
    } cases[] = {{1.25f, 25}, {1.0f, 0}, {1.5f, 50}, {1.125f, 12}, {1.375f, 38}};
    for (const auto& [rate, percent] : cases)
        EXPECT_EQ(VipKitDetails::Percentage(rate), percent) << rate;
}

// The server writes "default" for a kit without a picture of its own, and a kit's picture takes a while to come.
TEST(KitDetails, TheWindowHasAPictureOfItsOwn)
{
    // Created before the window and, being a local, destroyed only after DestroyNow has taken the
    // window down.
    const HubServices hub;
    const Ref<SceneObject> window = Resources::Spawn("Hangar/Bank/Kits/BaseKitWindow");
    const Ref<SceneObject> background = window->Find("Background");
    ASSERT_TRUE(background);
    const Ref<Sprite> picture = background->Get<Sprite>();
    ASSERT_TRUE(picture);
    // No kit is given to the window in this test, so the name comes from the window's own
    // resource.
    EXPECT_FALSE(picture->PictureName().empty());
    window->DestroyNow();
}

// A kit's picture is a backdrop, in its lot and in its window: every text and button lies in front of it.
TEST(KitDetails, TextsAndButtonsLieInFrontOfTheKitsPicture)
{
    const HubServices hub;
    for (const char* name : {"Hangar/Bank/Kits/BaseKitWindow", "Hangar/Bank/Kits/BaseKitLot"}) {
        const Ref<SceneObject> frame = Resources::Spawn(name);
        const Ref<SceneObject> background = frame->Find("Background");
        ASSERT_TRUE(background) << name;
        const Ref<Widget> picture = background->Get<Widget>();
        ASSERT_TRUE(picture) << name;

        // Widgets are drawn by sorting order, then from the higher z to the lower, then in the tree's order.
        const std::vector<Ref<Widget>> widgets = frame->GetAllInChildren<Widget>(Search::IncludeInactive);
        // The place in this list stands for the order in the tree and decides between widgets of
        // equal order and depth.
        const auto place = [&](const Ref<Widget>& widget) {
            return std::ranges::find(widgets, widget) - widgets.begin();
        };
        const auto inFront = [&](const Ref<Widget>& widget) {
            // A different sorting order settles it, and depth is not looked at.
            if (widget->SortingOrder() != picture->SortingOrder())
                return widget->SortingOrder() > picture->SortingOrder();
            const float z = widget->Object().Position().z, pictureZ = background->Position().z;
            return z < pictureZ || (z == pictureZ && place(widget) > place(picture));
        };
        int checked = 0;
        // The root is left out because it holds the picture and is not drawn on it. Hidden widgets
        // are in the list too, so a text that is shown later is checked as well.
        for (const Ref<Widget>& widget : widgets)
            if (&widget->Object() != frame.Get() && (widget.As<Label>() || widget->Object().Get<Touchable>())) {
                // Does not stop at the first failure, so each misplaced widget is named with its
                // path.
                EXPECT_TRUE(inFront(widget)) << name << ": " << widget->Object().Path();
                ++checked;
            }
        // Without a minimum the loop would pass even if it had found no text or button at all.
        EXPECT_GE(checked, 3) << name;
        frame->DestroyNow();
    }
}

TEST(ParamDict, AddsAndOverridesOnlyWhenAsked)
{
    ParamDict params;
    // The third argument allows replacing: "a" keeps its 1, while "b" goes from 3 to 4.
    params.Add("a", 1).Add("a", 2).Add("b", 3, true).Add("b", 4, true);
    EXPECT_EQ(std::any_cast<int>(params.GetValue("a")), 1);
    EXPECT_EQ(std::any_cast<int>(params.GetValue("b")), 4);
    // A missing name gives an empty value and does not throw.
    EXPECT_FALSE(params.GetValue("c").has_value());
}

} // namespace
