/*
 * Checks that offers and rewards resolve to the right collection of pictures, and that a
 * collection can show what it holds. A container spawned from a template answers lookups by offer
 * type or by reward type, and is reached through a static instance that lasts as long as its
 * object. A collection is opened by name and is backed either by a sheet or by a folder of
 * separate pictures; both put a picture on a sprite through the same call and report whether they
 * could.
 */
#include "engine/content/Resources.h"
#include "engine/widgets/Sprite.h"
#include "game/bank/kits/rewards/RewardContainer.h"
#include "game/bank/offers/SpriteCollection.h"
#include "game/bank/offers/SpriteCollectionsContainer.h"
#include "support/Frames.h"
#include "support/HubServices.h"

#include <gtest/gtest.h>

namespace {

std::string NameOf(const std::shared_ptr<const SpriteCollection>& collection)
{
    // A missing collection becomes a name of its own, so the tables below can expect it and a
    // failure prints readable text.
    return collection ? collection->Name() : "(none)";
}

} // namespace

TEST(SpriteCollections, EveryKindOfOfferAndRewardFindsItsCollection)
{
    const HubServices hub;
    const Ref<SceneObject> root = Resources::Spawn("Hangar/Offers/SpriteCollections");
    const Ref<SpriteCollectionsContainer> container = SpriteCollectionsContainer::Instance();
    ASSERT_TRUE(container);

    const struct {
        SpecialOfferType type;
        const char* collection;
    } offers[] = {
        {SpecialOfferType::GoldOffer, "bank"},     {SpecialOfferType::SilverOffer, "bank"},
        {SpecialOfferType::VipOffer, "bank"},      {SpecialOfferType::VehicleOffer, "Lumbrook/Portraits"},
        {SpecialOfferType::CrewOffer, "crews"},    {SpecialOfferType::PatternOffer, "patterns"},
        {SpecialOfferType::DecalOffer, "weapons"}, {SpecialOfferType::ConsumableOffer, "consumables"},
    };
    for (const auto& [type, collection] : offers)
        EXPECT_EQ(NameOf((*container)[type]), collection) << EnumName(type);

    const struct {
        EntityTypes type;
        const char* collection;
    } rewards[] = {
        {EntityTypes::none, "(none)"},
        {EntityTypes::money, "bank"},
        {EntityTypes::vip, "bank"},
        {EntityTypes::cam, "patterns"},
        {EntityTypes::consumable, "consumables"},
        {EntityTypes::decal, "weapons"},
        {EntityTypes::consumableKit, "weapons"},
    };
    for (const auto& [type, collection] : rewards)
        EXPECT_EQ(NameOf((*container)[type]), collection) << EnumName(type);

    // A kit's money awards are named by the place of the nearest lot among the lots of that currency, and its VIP
    // award takes the first picture whose name holds "vip": the product's own, not the tab's.
    const auto bank = (*container)[SpecialOfferType::GoldOffer];
    for (const char* currency : {"gold", "silver"})
        for (int place = 0; place < 6; ++place)
            EXPECT_TRUE(bank->Has(std::string(currency) + "_" + std::to_string(place))) << currency << place;
    EXPECT_EQ(RewardContainerVip(3, container.Get()).SpriteName(), "vip");

    root->Destroy();
    // Destroy takes effect with the frame that follows, so the instance is checked only after one
    // has run.
    RunFrames(1);
    EXPECT_FALSE(SpriteCollectionsContainer::Instance());
}

TEST(SpriteCollections, ShowsAPictureOfASheetOrOfAFolderAndRefusesAnUnknownOne)
{
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    const Ref<Sprite> sprite = holder->Add<Sprite>();

    const auto sheet = SpriteCollection::Open("bank");
    ASSERT_TRUE(sheet->Sheet());
    EXPECT_TRUE(sheet->Show(*sprite, "tab_gold"));
    EXPECT_EQ(sprite->PictureName(), "tab_gold");
    EXPECT_FALSE(sheet->Show(*sprite, "no_such_picture"));
    // A refused name leaves the previous picture on the sprite, so a caller has to look at the
    // result to notice the failure.
    EXPECT_EQ(sprite->PictureName(), "tab_gold");

    const auto folder = SpriteCollection::Open("Lumbrook/Portraits");
    // A folder has no sheet, so the sprite gets a texture of its own, which is what the check of
    // GetTexture below is for.
    EXPECT_FALSE(folder->Sheet());
    EXPECT_TRUE(folder->Show(*sprite, "Gunner"));
    EXPECT_TRUE(sprite->GetTexture());
    EXPECT_FALSE(folder->Has("NoSuchSoldier"));
    EXPECT_FALSE(folder->Show(*sprite, ""));
    EXPECT_FALSE(SpriteCollection::Open(""));
}

TEST(SpriteCollections, TheHangarHoldsOneContainerThatItsPagesShare)
{
    const HubServices hub;
    const Ref<SceneObject> hangar = Resources::LoadTemplate("Hangar/HangarController");
    ASSERT_TRUE(hangar);
    // A second one would take over the static instance from whichever woke first.
    EXPECT_EQ(std::ssize(hangar->GetAllInChildren<SpriteCollectionsContainer>(Search::IncludeInactive)), 1);
}
