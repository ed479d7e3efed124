#include "backend/game_server/Database.h"
#include "engine/base/Digest.h"
#include "engine/value/Json.h"
#include "engine/web/WebRequest.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr const char* STORE_KEY = "lumbrook-store-local";

struct Payment {
    std::string account;
    std::string productId;
    std::string purchaseId = "purchase-1";
    std::string key = STORE_KEY;
};

/// As the local store sends it: unsigned, with its receipt as the proof.
Value Ask(TestBackend& backend, const std::string& path, const Payment& payment)
{
    const std::string receipt = Digest::Sha512(
        fmt::format("{}\n{}\n{}\n{}", payment.key, payment.account, payment.productId, payment.purchaseId));
    const WebForm form{{"account", payment.account},
                       {"productId", payment.productId},
                       {"purchaseId", payment.purchaseId},
                       {"receipt", receipt}};
    return Json::Parse(Fetch(WebRequest::Post(backend.Url(path), form)).body).value_or(Value());
}

Value Pay(TestBackend& backend, const Payment& payment)
{
    return Ask(backend, "/store/payment", payment);
}

Value Cancel(TestBackend& backend, const Payment& payment)
{
    return Ask(backend, "/store/cancel", payment);
}

/// The game's side of the saves: what its next save brings, the whole profile or the changes.
struct Client {
    Value Save()
    {
        const Value answer = backend.Post(
            player, "/player/save", WebForm().Add("data", "{}").Add("timestamp", last + 1).Add("lastTimestamp", last));
        if (answer.Has("profile")) {
            last = answer["profile"]["timestamp"].LongOr(last + 1);
            return answer["profile"]["data"];
        }
        last += 1;
        return answer["profileChanges"];
    }

    TestBackend& backend;
    TestBackend::Player player = backend.NewPlayer();
    int64_t last = 0;
};

std::string Kit()
{
    return R"({"options": {"DonateCatalog": [{"id": "corvane.starter_kit", "type": "Kit", "iapType": 0}]}})";
}

} // namespace

TEST(ServerStore, CreditsEachPaymentOnceToTheNextWholeProfile)
{
    TestBackend backend(R"({"options": {"DiscountOfferItems": null}})");
    Client client{backend};
    client.Save();
    const std::string account = std::to_string(client.player.id);

    EXPECT_EQ(Pay(backend, {account, "corvane.100_gold"})["status"], 1);
    EXPECT_EQ(Pay(backend, {account, "corvane.100_gold"})["status"], 1) << "a store that asks twice";
    EXPECT_EQ(Pay(backend, {account, "lumbrook.silver_25000", "purchase-2"})["status"], 1) << "by its store alias";
    const Value changes = client.Save();
    EXPECT_EQ(changes["Gold"], 100);
    EXPECT_EQ(changes["Silver"], 5000 + 25000);
}

TEST(ServerStore, ACancelledPurchaseIsNeverCreditedAndOneCreditedAlreadyStays)
{
    TestBackend backend(R"({"options": {"DiscountOfferItems": null}})");
    Client client{backend};
    client.Save();
    const std::string account = std::to_string(client.player.id);
    const Payment early{account, "corvane.100_gold", "called-off-first"};
    const Payment credited{account, "corvane.250_gold", "credited-first"};

    const Value cancelled = Cancel(backend, early);
    EXPECT_EQ(cancelled["status"], 1);
    EXPECT_EQ(cancelled["paid"], false);
    EXPECT_EQ(Pay(backend, early)["status"], 0) << "a payment that comes after its cancel";
    EXPECT_EQ(Cancel(backend, early)["paid"], false) << "asked again";

    EXPECT_EQ(Pay(backend, credited)["status"], 1);
    EXPECT_EQ(Cancel(backend, credited)["paid"], true);
    EXPECT_EQ(Pay(backend, credited)["status"], 1) << "the lost answer, asked for again";
    EXPECT_EQ(Cancel(backend, {account, "corvane.250_gold", "credited-first", "not-the-key"})["status"], 0);

    EXPECT_EQ(client.Save()["Gold"], 250);
}

TEST(ServerStore, RefusesAPaymentThatDoesNotCheckOut)
{
    TestBackend backend(Kit());
    Client client{backend};
    client.Save();
    const std::string account = std::to_string(client.player.id);
    const struct {
        const char* why;
        Payment payment;
    } cases[] = {
        {"a receipt of another key", {account, "corvane.100_gold", "p1", "not the store's"}},
        {"an unknown account", {"987654", "corvane.100_gold", "p2"}},
        {"an unknown product", {account, "corvane.99_gold", "p3"}},
        {"a kit that the options do not sell", {account, "corvane.starter_kit", "p4"}},
    };
    for (const auto& [why, payment] : cases)
        EXPECT_EQ(Pay(backend, payment)["error"], 1000) << why;
    EXPECT_FALSE(client.Save().Has("Gold")) << "nothing changed";
}

TEST(ServerStore, VipTimeAddsToWhatIsLeftAndARenewalReplacesTheProductsOwnSeconds)
{
    TestBackend backend;
    Client client{backend};
    client.Save();
    const std::string account = std::to_string(client.player.id);

    ASSERT_EQ(Pay(backend, {account, "corvane.7_vip", "v1"})["status"], 1);
    const Value first = client.Save();
    const int64_t firstEnd = first["VipExpiration"].LongOr(0);
    EXPECT_TRUE(first["IsPlayerVip"].BoolOr(false));
    EXPECT_EQ(first["MaxFuel"], 12);

    ASSERT_EQ(Pay(backend, {account, "corvane.7_vip", "v2"})["status"], 1);
    EXPECT_EQ(client.Save()["VipExpiration"].LongOr(0), firstEnd + 864000) << "the renewal of a VIP player";
    ASSERT_EQ(Pay(backend, {account, "corvane.1_vip", "v3"})["status"], 1);
    EXPECT_EQ(client.Save()["VipExpiration"].LongOr(0), firstEnd + 864000 + 86400) << "no renewal above 0";
}

TEST(ServerStore, APaidVipShowsInHisFriendsListBeforeHisNextRequest)
{
    TestBackend backend;
    const auto bob = backend.NewPlayer();
    const auto ann = backend.NewPlayer();
    backend.Post(bob, "/player/addFriend", WebForm().Add("playerId", ann.id));
    backend.Post(ann, "/player/acceptFriend", WebForm().Add("playerId", bob.id));
    const auto bobIsVip = [&] {
        const Value answer = backend.Post(ann, "/statistics/friends");
        for (const Value& entry : answer["stats"].Items()) {
            if (entry["id"] == bob.id)
                return entry["isVip"].BoolOr(false);
        }
        return false;
    };
    ASSERT_FALSE(bobIsVip());

    ASSERT_EQ(Pay(backend, {std::to_string(bob.id), "corvane.7_vip"})["status"], 1);
    EXPECT_TRUE(bobIsVip()) << "the store's word alone made him VIP";
}

TEST(ServerStore, GivesEveryPlayerTheFlashSaleOnceFromHisFirstWholeProfile)
{
    TestBackend backend;
    Client client{backend};
    const Value sale = client.Save()["FlashSale"];
    EXPECT_EQ(sale["id"], "corvane.500_gold");
    EXPECT_GT(sale["lifetimeEnd"].LongOr(0), 0);

    TestBackend ended(R"({"server": {"flashSale": {"seconds": -1}}})");
    Client late{ended};
    EXPECT_EQ(late.Save()["FlashSale"]["id"], "corvane.500_gold");
    EXPECT_EQ(late.Save()["FlashSale"].Count(), 0) << "a sale that has passed becomes {}";
}

// "Any purchase switches ads off for 3 days": the options that the game loads name no network of full-screen adverts
// from a payment until that many days after it, and the other networks stay.
TEST(ServerStore, APaymentSwitchesFullScreenAdvertsOffForTheirFreeDays)
{
    TestBackend backend(R"({"options": {"AdsServices": {"EngineAds": {"afterBattle": true}}}})");
    const TestBackend::Player player = backend.NewPlayer();
    const auto networks = [&] {
        std::vector<std::string> names;
        const Value options = backend.Post("/options/load", WebForm().Add("device", player.device))["options"];
        for (const auto& [name, settings] : options["AdsServices"].Entries())
            names.push_back(name);
        return names;
    };
    EXPECT_THAT(networks(), testing::ElementsAre("ApplovinMax", "EngineAds"));

    ASSERT_EQ(Pay(backend, {std::to_string(player.id), "corvane.100_gold"})["status"], 1);
    EXPECT_THAT(networks(), testing::ElementsAre("EngineAds")) << "it gives no free days";

    constexpr int64_t DAY = 24 * 60 * 60;
    const int64_t paid = backend::Database(backend.DatabaseFile()).Row("SELECT time FROM store_payments")->Int(0);
    const struct {
        int64_t age;
        size_t networks;
    } cases[] = {{3 * DAY - 60, 1}, {3 * DAY, 2}};
    for (const auto& [age, count] : cases) {
        backend.Server().Stop();
        backend::Database(backend.DatabaseFile()).Run("UPDATE store_payments SET time = ?", paid - age);
        backend.Server().Start();
        EXPECT_EQ(networks().size(), count) << age;
    }
}
