/*
 * Cross-checks the options document against itself and against the sprite sheets. The first test
 * gathers the ids that the catalogue holds and looks up every reward of the wheel and the calendar
 * among them. The second builds a daily bonus entity for each catalogued pattern and decal and
 * asks the sheet of its kind for the picture names that the entity produces. Both read the
 * catalogue from the loaded document, so goods added there are covered without a change here.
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

#include <set>

namespace {

/// The ids of one list of the shipped catalogue.
std::set<int64_t> IdsOf(const Value& catalogue, const char* list)
{
    std::set<int64_t> ids;
    for (const Value& item : catalogue[list].Items())
        ids.insert(item["id"].LongOr(0));
    return ids;
}

} // namespace

TEST(RewardGoods, EveryWheelSectorAndCalendarDayNamesGoodsThatTheCatalogueHolds)
{
    const Value document = backend::OptionsDocument::Load({});
    const Value& options = document["options"];
    // Ties the type of a reward to the key that holds its details and to the catalogue list with
    // its ids. The names differ: a "cam" reward keeps its id under "camouflage" and is looked up
    // in "patterns".
    const struct {
        const char* type;
        const char* key;
        std::set<int64_t> ids;
    } goods[] = {
        {"consumable", "consumable", IdsOf(options["TanksData"], "consumables")},
        {"cam", "camouflage", IdsOf(options["TanksData"], "patterns")},
        {"decal", "decal", IdsOf(options["TanksData"], "decals")},
    };
    // These point into the loaded document, which therefore has to live until the loops are done.
    const Value* lists[] = {&options["WheelOfFortune"]["sectors"], &options["DailyBattleBonus"]["days"]};
    for (const Value* list : lists) {
        // An empty or misspelt list would otherwise pass with nothing checked.
        ASSERT_FALSE(list->Items().empty());
        for (const Value& reward : list->Items()) {
            const std::string type = reward["type"].TextOr("");
            if (type == "money") {
                const std::string currency = reward["money"]["currency"].TextOr("");
                EXPECT_TRUE(currency == "gold" || currency == "silver") << currency;
                // Money has no catalogue entry, so its currency is all there is to check, and it
                // must not reach the test for a known kind.
                continue;
            }
            // Stays false for a type that matches no line of the table, so a new kind of reward
            // fails here until it is added above.
            bool known = false;
            for (const auto& [kind, key, ids] : goods)
                if (type == kind) {
                    known = true;
                    EXPECT_TRUE(ids.contains(reward[key]["id"].LongOr(0)))
                        << type << " " << reward[key]["id"].LongOr(0);
                }
            EXPECT_TRUE(known) << "a reward of the kind '" << type << "'";
        }
    }
}

// The daily bonus names a pattern or a weapon in three digits, the shop and the offers in two: the sheets of the goods
// must carry both names for everything that the catalogue sells.
TEST(RewardGoods, EveryPatternAndWeaponOfTheCatalogueHasTheDailyBonusPictures)
{
    // Kept as a named object so that the services last until the end of the test.
    const HubServices hub;
    const Ref<SceneObject> root = Resources::Spawn("Hangar/Offers/SpriteCollections");
    // The container is reached through its instance, which is why the template is spawned first.
    const Ref<SpriteCollectionsContainer> container = SpriteCollectionsContainer::Instance();
    ASSERT_TRUE(container);
    const Value document = backend::OptionsDocument::Load({});
    const Value& catalogue = document["options"]["TanksData"];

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
        ASSERT_FALSE(catalogue[list].Items().empty()) << list;
        for (const Value& item : catalogue[list].Items()) {
            const int id = item["id"].IntOr(0);
            // A made-up reward around the real id. It has a lifetime for each of the three shares,
            // for the plain player, the VIP and the one who watches adverts, since the entity
            // reads them all.
            const EntityVipWithAdsCommon day(ValueDictionary{
                {"type", type},
                {key, ValueDictionary{{"id", id}, {"lifetime", 3600}, {"vipLifetime", 7200}, {"adsLifetime", 7200}}}});
            EXPECT_TRUE(collection->Has(day.GetSprite(true))) << type << " " << id << ": " << day.GetSprite(true);
            EXPECT_TRUE(collection->Has(day.GetSpriteForAds())) << type << " " << id << " with an advert";
        }
    }

    // Destroys the spawned collections and runs a frame, so that they are not left for a later
    // test.
    root->Destroy();
    RunFrames(1);
}
