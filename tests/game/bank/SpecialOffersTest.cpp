/*
 * Pins down the arithmetic of offer prices, the reading of an offer record from JSON and the
 * choice of big frames. These are plain calculations on static functions, so no scene or service
 * is started.
 */
#include "engine/value/Json.h"
#include "game/bank/offers/SpecialOfferData.h"
#include "game/bank/offers/SpecialOffersController.h"

#include <gtest/gtest.h>

TEST(SpecialOffers, DiscountsAreCutInThePrecisionOfTheirKind)
{
    const struct {
        int amount, discount;
        int unit, bodykit;
    } cases[] = {
        {16000, 35, 10399, 10400}, // 16000 * 0.65 is 10399.999... in double precision
        {100, 70, 29, 30},         // and 29.999... against 30 in single precision
        {20000, 35, 12999, 13000}, {800, 25, 600, 600}, {1600, 40, 960, 960}, {100, 150, 0, 0}, // kept within 0..100
        {100, -5, 100, 100},       {100, -1, 100, 100},
    };
    for (const auto& [amount, discount, unit, bodykit] : cases) {
        EXPECT_EQ(OfferPrices::UnitPrice(amount, discount), unit) << amount << " at " << discount;
        EXPECT_EQ(OfferPrices::BodykitPrice(amount, discount), bodykit) << amount << " at " << discount;
    }
    EXPECT_EQ(OfferPrices::ShownDiscount(-1), 0);
    // Ordering does not clamp the discount: -1 gives 101 percent of 100, which is 101.
    EXPECT_EQ(OfferPrices::OrderingPrice({100, PriceCurrency::Gold}, -1), Price(101, PriceCurrency::Gold))
        << "a missing discount orders the item above its price";
    EXPECT_EQ(OfferPrices::OrderingPrice({100, PriceCurrency::Silver}, 70), Price(30, PriceCurrency::Silver));
}

TEST(SpecialOffers, ARecordReadsItsIdAsANumberAndAsText)
{
    const SpecialOfferData plain = SpecialOfferData::FromEntry(*engine::Json::Parse(R"({"id": 7})"));
    EXPECT_EQ(plain.Id, 7);
    // The key is kept as text even for a numeric id, while a text id that is no number leaves Id
    // at -1.
    EXPECT_EQ(plain.CorvaneKey, "7");
    EXPECT_EQ(plain.Discount, -1);
    EXPECT_EQ(plain.DurationDiff, 0);
    EXPECT_EQ(plain.EndTime, -1);

    const SpecialOfferData product = SpecialOfferData::FromEntry(
        *engine::Json::Parse(R"({"id": "corvane.30_vip", "durationDiff": 3, "endTime": 1800000000.5})"));
    EXPECT_EQ(product.Id, -1);
    EXPECT_EQ(product.CorvaneKey, "corvane.30_vip");
    EXPECT_EQ(product.DurationDiff, 3);
    EXPECT_EQ(product.EndTime, 1800000000.5);

    EXPECT_FALSE(SpecialOfferData::FromEntry(*engine::Json::Parse("{}")).CorvaneKey);
}

TEST(SpecialOffers, AscendingAndDescendingOrdersChooseTheirBigFramesByDifferentRules)
{
    const auto bigOnes = [](int count, bool ascending) {
        std::string shown;
        for (int index = 0; index < count; ++index)
            shown += SpecialOffersController::IsBigFrame(index, count, 2, ascending) ? 'B' : '.';
        return shown;
    };
    EXPECT_EQ(bigOnes(5, false), "BB...");
    EXPECT_EQ(bigOnes(5, true), "....B") << "an odd count has one big frame, the last";
    EXPECT_EQ(bigOnes(4, true), "..BB");
    EXPECT_EQ(bigOnes(3, false), "BB.") << "descending ignores the count";
    EXPECT_EQ(bigOnes(1, true), "B");
    EXPECT_EQ(bigOnes(1, false), "B");
}
