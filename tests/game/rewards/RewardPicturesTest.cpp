/*
 * Asks the offers' sprite sheets for the daily bonus picture of each pattern and decal in the
 * catalogue. The ids come from the options document, the names from an entity built around each
 * id, and the sheet is picked by the entity's kind. The services have to be started and the
 * collections spawned before the container can be asked for.
 */
#include "backend/game_server/OptionsDocument.h"
#include "engine/content/Resources.h"
#include "engine/value/Value.h"
#include "game/bank/offers/SpriteCollection.h"
#include "game/bank/offers/SpriteCollectionsContainer.h"
#include "game/rewards/entities/EntityCommon.h"
#include "support/Frames.h"
#include "support/HubServices.h"

#include <gtest/gtest.h>

// The daily bonus names a pattern or a weapon in three digits, the shop and the offers in two: the sheets of the goods
// must carry both names for everything that the catalogue sells.
TEST(RewardPictures, EveryPatternAndWeaponOfTheCatalogueHasTheDailyBonusPictures)
{
    StartHubServices();
    const Ref<SceneObject> root = Resources::Spawn("Hangar/Offers/SpriteCollections");
    const Ref<SpriteCollectionsContainer> container = SpriteCollectionsContainer::Instance();
    ASSERT_TRUE(container);
    const Value document = backend::OptionsDocument::Load({});
    const Value& catalogue = document["options"]["TanksData"];

    // The catalogue's list, the reward's type and the key of its details are three separate names,
    // so each line keeps them together with the kind that selects the sheet.
    const struct {
        const char* list;
        const char* type;
        const char* key;
        EntityTypes kind;
    } goods[] = {
        {"patterns", "cam", "camouflage", EntityTypes::cam},
        {"decals", "decal", "decal", EntityTypes::decal},
    };
    for (const auto& [list, type, key, kind] : goods) {
        const auto collection = (*container)[kind];
        ASSERT_TRUE(collection) << type;
        // Makes sure that the loop below has something to check.
        ASSERT_FALSE(catalogue[list].Items().empty()) << list;
        for (const Value& item : catalogue[list].Items()) {
            const int id = item["id"].IntOr(0);
            const EntityVipWithAdsCommon day(ValueDictionary{
                {"type", type},
                {key, ValueDictionary{{"id", id}, {"lifetime", 3600}, {"vipLifetime", 7200}, {"adsLifetime", 7200}}}});
            // Both names are asked for, because the picture for the advert's share comes from a
            // separate method.
            EXPECT_TRUE(collection->Has(day.GetSprite(true))) << type << " " << id << ": " << day.GetSprite(true);
            EXPECT_TRUE(collection->Has(day.GetSpriteForAds())) << type << " " << id << " with an advert";
        }
    }

    root->Destroy();
    RunFrames(1);
}
