/*
 * Buys kits from a running test backend by way of its store payments and checks what the player is
 * offered, charged and given. A Buyer asks for whole profiles, pays with receipts it makes itself
 * and moves the clock, and the tests compare the profiles before and after. A whole profile is
 * also a step of its own, because a newbie kit is refused to a player who has not asked for one
 * yet. Refusals come back as error numbers and successes as 0.
 */
#include "backend/game_server/OptionsDocument.h"
#include "engine/base/Digest.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "engine/web/WebRequest.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int64_t DAY = 24 * 60 * 60;

/// A player of the shipped options, who pays through the local store as the game does.
struct Buyer {
    Value WholeProfile()
    {
        // The timestamp sent is one above the last that the server told, so each save is newer
        // than the one before. If the answer has none, the count still moves on by one.
        const Value answer = backend.Post(
            player, "/player/save", WebForm().Add("data", "{}").Add("timestamp", last + 1).Add("lastTimestamp", 0));
        last = answer["profile"]["timestamp"].LongOr(last + 1);
        return answer["profile"]["data"];
    }

    /// The answer's error, or 0 once the store's payment is credited.
    int64_t Pay(const std::string& productId)
    {
        const std::string account = std::to_string(player.id);
        // A new id for each call, so buying the same kit again is a new purchase and not a repeat
        // of the old one.
        const std::string purchase = fmt::format("purchase-{}", ++purchases);
        // The receipt is made from the same account, product and purchase id that the form sends.
        // A change to their order or to one of the values has to be made on both sides, or the
        // payment no longer matches its receipt.
        const std::string receipt =
            Digest::Sha512(fmt::format("{}\n{}\n{}\n{}", "lumbrook-store-local", account, productId, purchase));
        const WebForm form{
            {"account", account}, {"productId", productId}, {"purchaseId", purchase}, {"receipt", receipt}};
        const auto answer = Json::Parse(Fetch(WebRequest::Post(backend.Url("/store/payment"), form)).body);
        // An answer that is no JSON gives -1, which is neither a credit nor one of the refusals
        // expected here.
        return answer ? (*answer)["error"].LongOr(0) : -1;
    }

    void PassTime(double seconds)
    {
        Time::SetNextFrameLength(seconds);
        // The page itself does not matter: the fetch is there to run the frame that takes the
        // length set above.
        Fetch(WebRequest::Get(backend.Url("/")));
    }

    TestBackend& backend;
    // Made from the backend above, so the reference has to stay declared before it.
    TestBackend::Player player = backend.NewPlayer();
    int64_t last = 0;
    int purchases = 0;
};

const Value* BaseKit(const Value& profile, std::string_view id)
{
    // The result points into the profile that was passed in and is null if the kit is not offered.
    // Keep that profile in a variable if the kit itself is read, as a temporary does only for a
    // yes or no.
    for (const Value& kit : profile["Kits"]["Base"].Items())
        if (kit["itemId"] == id)
            return &kit;
    return nullptr;
}

TEST(ServerKits, AWholeProfileOffersTheBaseKitsUntilTheyAreBoughtOut)
{
    TestBackend backend;
    Buyer buyer{backend};
    const Value first = buyer.WholeProfile();
    ASSERT_TRUE(BaseKit(first, "corvane.base_kit_goods"));
    // The duration is what is left at the moment of the answer, so it may already have run down a
    // little from two days. A minute is allowed for the test's own time.
    EXPECT_LE((*BaseKit(first, "corvane.base_kit_goods"))["duration"].LongOr(0), 2 * DAY);
    EXPECT_GT((*BaseKit(first, "corvane.base_kit_goods"))["duration"].LongOr(0), 2 * DAY - 60);

    for (int bought = 0; bought < 3; ++bought)
        ASSERT_EQ(buyer.Pay("corvane.base_kit_goods"), 0) << bought;
    EXPECT_EQ(buyer.Pay("corvane.base_kit_goods"), 1000) << "only three";
    const Value after = buyer.WholeProfile();
    // Each of the three kits adds its 1500 gold and 20000 silver, the silver on top of 5000 he
    // had: 4500 and 65000. The refused fourth payment must add nothing.
    EXPECT_EQ(after["Gold"], 3 * 1500);
    EXPECT_EQ(after["Silver"], 5000 + 3 * 20000);
    EXPECT_GT(after["VipExpiration"].LongOr(0), 0);
    EXPECT_EQ(after["Tanks"]["1"]["camouflageId"], 3) << "on the current soldier";
    EXPECT_FALSE(BaseKit(after, "corvane.base_kit_goods"));
    EXPECT_TRUE(BaseKit(after, "corvane.base_kit_unit"));
}

TEST(ServerKits, AKitOfASoldierNamesHimInEveryLanguage)
{
    const Value options = backend::OptionsDocument::Load({})["options"];
    const auto NameOf = [&](const Value& unitId) {
        for (const Value& unit : options["TanksData"]["tanks"].Items())
            if (unit["id"] == unitId)
                return unit["tankName"].TextOr("");
        return std::string();
    };
    for (const Value& kit : options["Kits"]["Base"].Items()) {
        // A kit with no soldier, or with 0 for one, has no name to look for.
        if (kit["tankId"].LongOr(0) == 0)
            continue;
        const std::string soldier = NameOf(kit["tankId"]);
        // NameOf gives an empty text for an unknown id. It has to be ruled out first, since an
        // empty text is found in every record and the check below would then prove nothing.
        ASSERT_FALSE(soldier.empty()) << kit["itemId"].AsText();
        ASSERT_FALSE(kit["localizationRecords"].Items().empty()) << kit["itemId"].AsText();
        for (const Value& record : kit["localizationRecords"].Items())
            EXPECT_NE(record["body"].TextOr("").find(soldier), std::string::npos)
                << kit["itemId"].AsText() << " in language " << record["languageIndex"].LongOr(0);
    }
}

TEST(ServerKits, AnExpiredBaseKitIsNeitherOfferedNorSold)
{
    // The list here holds a single kit that lasts ten seconds. The count of 0 after eleven seconds
    // relies on no other base kit being on offer.
    TestBackend backend(R"({"options": {"Kits": {"Base": [{"itemId": "corvane.base_kit_goods", "gold": 5,
        "maxPurchaseCount": 3, "duration": 10}]}}})");
    Buyer buyer{backend};
    EXPECT_TRUE(BaseKit(buyer.WholeProfile(), "corvane.base_kit_goods"));
    buyer.PassTime(11);
    const Value later = buyer.WholeProfile();
    ASSERT_TRUE(later["Kits"]["Base"].IsList()) << "always there, also empty";
    EXPECT_EQ(later["Kits"]["Base"].Count(), 0);
    // Payment is refused as well, so an expired kit cannot be bought by its id although it is no
    // longer listed.
    EXPECT_EQ(buyer.Pay("corvane.base_kit_goods"), 1000);
}

TEST(ServerKits, TheStarterPackIsSoldOnceAndGivesTheSoldierWithHisFittings)
{
    TestBackend backend;
    Buyer buyer{backend};
    const Value newbie = buyer.WholeProfile()["Kits"]["Newbie"]["corvane.vehicle_kit"];
    EXPECT_TRUE(newbie["needToShow"].BoolOr(false));
    // The window is 259200 seconds long, which is three days.
    EXPECT_EQ(newbie["availableTo"].LongOr(0) - newbie["availableFrom"].LongOr(0), 259200);

    ASSERT_EQ(buyer.Pay("corvane.vehicle_kit"), 0);
    EXPECT_EQ(buyer.Pay("corvane.vehicle_kit"), 1000) << "once";
    const Value after = buyer.WholeProfile();
    const Value& unit = after["Tanks"]["4"];
    EXPECT_EQ(unit["camouflageId"], 2);
    EXPECT_EQ(unit["decalId"], 3);
    EXPECT_EQ(unit["ownedDecals"][0]["lifetime"], 24.0);
    EXPECT_FALSE(after["Kits"]["Newbie"]["corvane.vehicle_kit"]["needToShow"].BoolOr(true));
    // He got the soldier through the starter pack and did not buy this base kit, yet it is gone
    // from the list.
    EXPECT_FALSE(BaseKit(after, "corvane.base_kit_unit")) << "he owns its soldier";
}

TEST(ServerKits, ANewbieKitOutsideThePlayersWindowIsRefused)
{
    // With an hour of cooldown a player who has just begun is still outside his window, and the
    // kit is both hidden and refused.
    TestBackend later(R"({"options": {"Kits": {"newbieCooldown": 3600}}})");
    Buyer early{later};
    EXPECT_FALSE(early.WholeProfile()["Kits"]["Newbie"]["corvane.vip_kit"]["needToShow"].BoolOr(true));
    EXPECT_EQ(early.Pay("corvane.vip_kit"), 1000);

    TestBackend backend;
    Buyer unseen{backend};
    EXPECT_EQ(unseen.Pay("corvane.gold_kit"), 1000) << "before his first whole profile";
    Buyer vip{backend};
    // The answer is not needed, but the request is: without a whole profile before it the payment
    // would be refused like the one above.
    vip.WholeProfile();
    ASSERT_EQ(vip.Pay("corvane.vip_kit"), 0);
    EXPECT_TRUE(vip.WholeProfile()["IsPlayerVip"].BoolOr(false));
}

TEST(ServerKits, TheGoldKitPaysAHundredAtOnceAndReadiesADailyPartUntilTheWhole)
{
    TestBackend backend(R"({"options": {"Kits": {"Newbie": {"corvane.gold_kit": {"displayedAmount": 200,
        "dailyReward": 60}}}}})");
    Buyer buyer{backend};
    buyer.WholeProfile();
    ASSERT_EQ(buyer.Pay("corvane.gold_kit"), 0);
    const Value bought = buyer.WholeProfile();
    EXPECT_EQ(bought["Gold"], 100);
    EXPECT_TRUE(bought["GoldKitAwardIsObtained"].BoolOr(true)) << "nothing more on the day of the purchase";

    std::vector<int64_t> parts;
    for (int day = 0; day < 2; ++day) {
        buyer.PassTime(DAY);
        const Value profile = buyer.WholeProfile();
        EXPECT_FALSE(profile["GoldKitAwardIsObtained"].BoolOr(true));
        parts.push_back(profile["GoldKitAwardVal"].LongOr(0));
    }
    // The purchase paid 100 of the 200. The first day readies 60, and the second only the 40 that
    // are left, not another 60.
    EXPECT_EQ(parts, (std::vector<int64_t>{60, 40})) << "up to the whole of 200, with the 100 of the purchase";
}

} // namespace
