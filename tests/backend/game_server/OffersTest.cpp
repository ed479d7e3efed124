#include "backend/game_server/Offers.h"
#include "engine/base/Digest.h"
#include "engine/value/Json.h"
#include "engine/web/WebRequest.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A rich player of level 3 on a server whose sale is the given "DiscountOfferItems".
struct Shopper {
    explicit Shopper(const std::string& offers, const std::string& profile = R"("Silver": 100000, "Gold": 0)")
        : server(R"({"server": {"newProfile": {"Experience": 2000, )" + profile +
                 R"(}}, "options": {"DiscountOfferItems": )" + offers + "}}")
    {
    }

    Value Changes(const std::string& path, const WebForm& form)
    {
        return server.Post(player, path, form)["profileChanges"];
    }

    Value Pay(const std::string& product, const std::string& purchase)
    {
        const std::string account = std::to_string(player.id);
        const std::string receipt =
            Digest::Sha512(fmt::format("lumbrook-store-local\n{}\n{}\n{}", account, product, purchase));
        const WebForm form{
            {"account", account}, {"productId", product}, {"purchaseId", purchase}, {"receipt", receipt}};
        return Json::Parse(Fetch(WebRequest::Post(server.Url("/store/payment"), form)).body).value_or(Value());
    }

    Value WholeProfile()
    {
        return server.Post(player, "/player/save",
                           WebForm().Add("data", "{}").Add("timestamp", 1).Add("lastTimestamp", 0))["profile"]["data"];
    }

    TestBackend server;
    TestBackend::Player player = server.NewPlayer();
};

} // namespace

TEST(ServerOffers, EndTimesBecomeUnixTimeOnceAtLoad)
{
    Value document = *Json::Parse(R"({"options": {"DiscountOfferItems": {"endTime": 600, "TankOffers": [
        {"id": 3, "endTime": 30}, {"id": 5, "endTime": 1.5}, {"id": 6}]}}})");
    backend::Offers::ToUnixTime(document, 1000000);
    const Value& section = document["options"]["DiscountOfferItems"];
    EXPECT_EQ(section["endTime"], 1000600);
    EXPECT_EQ(section["TankOffers"][0]["endTime"], 1000030);
    EXPECT_EQ(section["TankOffers"][1]["endTime"].DoubleOr(0), 1000001.5);
    EXPECT_FALSE(section["TankOffers"][2].Has("endTime")) << "no end is no end";

    Value bare = *Json::Parse(R"({"options": {}})");
    backend::Offers::ToUnixTime(bare, 1000000);
    EXPECT_EQ(Json::Write(bare), R"({"options":{}})");
}

TEST(ServerOffers, DiscountsAreCutInThePrecisionThatTheirViewsShow)
{
    const struct {
        int64_t amount;
        int discount;
        int64_t unit, bodykit;
    } cases[] = {
        {16000, 35, 10399, 10400}, {100, 70, 29, 30}, {20000, 35, 12999, 13000},
        {800, 25, 600, 600},       {100, 150, 0, 0},  {100, -5, 100, 100},
    };
    for (const auto& [amount, discount, unit, bodykit] : cases) {
        EXPECT_EQ(backend::Offers::UnitPrice(amount, discount), unit) << amount << " at " << discount;
        EXPECT_EQ(backend::Offers::BodykitPrice(amount, discount), bodykit) << amount << " at " << discount;
    }
}

TEST(ServerOffers, ShopsChargeALiveOffersPriceAndTheListPriceOtherwise)
{
    Shopper shopper(R"({"endTime": 600, "TankOffers": [{"id": 3, "discount": 35, "endTime": 600},
        {"id": 2, "discount": 50, "endTime": 0}],
        "PatternOffers": [{"id": 1, "discount": 25, "endTime": 600}],
        "DecalOffers": [{"id": 2, "discount": 40, "endTime": 600}]})");
    EXPECT_EQ(shopper.Changes("/shop/buyTank", {{"tankId", 3}})["Silver"], 100000 - 10399);
    EXPECT_EQ(shopper.Changes("/shop/buyTank", {{"tankId", 2}})["Silver"], 100000 - 10399 - 9000) << "an ended offer";
    EXPECT_EQ(shopper.Changes("/shop/buyCamouflage", {{"tankId", 1}, {"camouflageId", 1}})["Silver"],
              100000 - 19399 - 600);
    EXPECT_EQ(shopper.Changes("/shop/buyDecal", {{"tankId", 1}, {"decalId", 2}})["Silver"], 100000 - 19999 - 960);
    EXPECT_EQ(shopper.Changes("/shop/buyDecal", {{"tankId", 3}, {"decalId", 2}})["Silver"], 100000 - 20959 - 960)
        << "priced for the group of the unit it goes on";
}

TEST(ServerOffers, TheStoreCreditsBankAndVipOffersUnlessTheirLimitIsReached)
{
    const std::string sale = R"({"endTime": 600,
        "BankOffers": [{"id": "corvane.500_gold", "price": {"currency": "Gold", "value": 650}, "endTime": 600},
                       {"id": "corvane.silver_25000", "price": {"currency": "Gold", "value": 9}, "endTime": 600},
                       {"id": "corvane.100_gold", "endTime": 600}],
        "VIPOffers": [{"id": "corvane.30_vip", "durationDiff": 3, "endTime": 600}]})";

    Shopper offered(sale);
    offered.WholeProfile();
    EXPECT_EQ(offered.Pay("corvane.500_gold", "a")["status"], 1);
    EXPECT_EQ(offered.Pay("corvane.100_gold", "b")["status"], 1) << "an offer without a price gives the lot's";
    EXPECT_EQ(offered.Pay("corvane.silver_25000", "c")["status"], 1) << "an offer in another currency is no offer";
    EXPECT_EQ(offered.Pay("corvane.30_vip", "d")["status"], 1);
    const Value profile = offered.WholeProfile();
    EXPECT_EQ(profile["Gold"], 750);
    EXPECT_EQ(profile["Silver"], 100000 + 25000);
    const int64_t now = profile["VipExpiration"].LongOr(0) - 33 * 86400;

    Shopper limited(sale,
                    R"("Silver": 0, "Gold": 0, "IsGoldDiscountLimitReached": true, "IsVipDiscountLimitReached": true)");
    limited.WholeProfile();
    EXPECT_EQ(limited.Pay("corvane.500_gold", "a")["status"], 1);
    EXPECT_EQ(limited.Pay("corvane.30_vip", "b")["status"], 1);
    const Value plain = limited.WholeProfile();
    EXPECT_EQ(plain["Gold"], 500);
    EXPECT_NEAR(static_cast<double>(plain["VipExpiration"].LongOr(0) - 30 * 86400), static_cast<double>(now), 5);
}
