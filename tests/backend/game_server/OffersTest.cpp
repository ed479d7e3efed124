/*
 * Checks discount offers from the calendar up to the till. The first tests call the offer
 * functions directly to find the window of a moment, refuse malformed calendars and give the
 * client the ends of current windows. The others run whole backends under a clock that the test
 * sets, and check that each of them shows the same sale, charges the offer's price only within its
 * window and credits the store's purchases by it. A clock has to be set before the backend that
 * reads it is made.
 */
#include "backend/game_server/Offers.h"
#include "engine/base/CalendarTime.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/value/Json.h"
#include "engine/web/WebRequest.h"
#include "support/TestBackend.h"
#include "support/UtcClockAt.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

using namespace engine;

namespace {

/// A rich player of level 3 on a server whose sale is the given "DiscountOfferItems".
struct Shopper {
    // Both arguments are pieces of JSON put into the settings as they are: the offers a whole
    // object, the profile bare fields without braces. A profile that is passed replaces the
    // default silver and gold, so it has to name both if both matter.
    explicit Shopper(const std::string& offers, const std::string& profile = R"("Silver": 100000, "Gold": 0)")
        : server(R"({"server": {"newProfile": {"Experience": 2000, )" + profile +
                 R"(}}, "options": {"DiscountOfferItems": )" + offers + "}}")
    {
    }

    Value Changes(const std::string& path, const WebForm& form)
    {
        // These hold the new totals and not the differences, so the tests compare Silver with what
        // should be left after a purchase.
        return server.Post(player, path, form)["profileChanges"];
    }

    Value Pay(const std::string& product, const std::string& purchase)
    {
        const std::string account = std::to_string(player.id);
        // The receipt repeats the account, product and purchase id of the form, joined in this
        // order, and has to change along with them.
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

    // The player is made by the server, so it has to come first.
    TestBackend server;
    TestBackend::Player player = server.NewPlayer();
};

} // namespace

int64_t At(const char* moment)
{
    // The text has to be a valid moment, as the result is used unchecked. It gives seconds, and a
    // clock set by number takes milliseconds, hence the factor of 1000 where the two meet.
    return CalendarTime::Parse(moment)->UnixSeconds();
}

TEST(ServerOffers, WindowsLieOnTheCalendar)
{
    const char* weekly = R"({"startTime": "2026-01-05T00:00:00Z", "repeatEvery": 604800})";
    const char* none = "{}";
    // The start of a window that has an end as a Unix moment and no start at all: it has been open
    // for ever.
    const double NEVER = -std::numeric_limits<double>::infinity();
    const struct {
        const char* why;
        const char* section;
        const char* offer;
        const char* now;
        // Empty where there is no window to speak of: the offer has not begun, or it has no end. A
        // window that is over is still returned, as in the case of 2030, whose window closed in
        // 2026, so whoever asks has to compare the end with the moment.
        std::optional<backend::Offers::Window> window;
    } cases[] = {
        {"a week from the section's start, in its third week", weekly, R"({"endTime": 604800})", "2026-01-21T03:00:00Z",
         backend::Offers::Window(At("2026-01-19T00:00:00Z"), At("2026-01-26T00:00:00Z"))},
        {"the last of six days, ended until the next week", weekly, R"({"endTime": 518400})", "2026-01-24T10:00:00Z",
         backend::Offers::Window(At("2026-01-19T00:00:00Z"), At("2026-01-25T00:00:00Z"))},
        {"an hour a day of its own", weekly,
         R"({"startTime": "2026-01-05T12:00:00Z", "repeatEvery": 86400, "endTime": 3600})", "2026-03-02T12:30:00Z",
         backend::Offers::Window(At("2026-03-02T12:00:00Z"), At("2026-03-02T13:00:00Z"))},
        {"once, from a moment in Unix seconds", none, R"({"startTime": 1767614400, "endTime": 60})",
         "2030-01-01T00:00:00Z", backend::Offers::Window(1767614400, 1767614460)},
        {"a Unix end means itself", weekly, R"({"endTime": 1800000000})", "2026-01-21T03:00:00Z",
         backend::Offers::Window(At("2026-01-05T00:00:00Z"), 1800000000)},
        {"and has no start without one", none, R"({"endTime": 1800000000.5})", "2026-01-21T03:00:00Z",
         backend::Offers::Window(NEVER, 1800000000.5)},
        {"a day with no start comes back every day", none, R"({"endTime": 86400})", "2026-01-21T03:00:00Z",
         backend::Offers::Window(At("2026-01-21T00:00:00Z"), At("2026-01-22T00:00:00Z"))},
        {"not yet begun", weekly, R"({"startTime": "2026-02-01T00:00:00Z", "endTime": 3600})", "2026-01-21T03:00:00Z",
         std::nullopt},
        {"no end is no end", weekly, R"({"id": 6})", "2026-01-21T03:00:00Z", std::nullopt},
    };
    // An offer's own start and period go before those of its section. In the second case neither
    // is given, so the week is the section's: two weeks on from 5 January is the 19th, and 518400
    // seconds, or six days, end it on the 25th. A small endTime is such a length, while a large
    // one is itself a Unix moment and leaves the section's start where it is.
    for (const auto& [why, section, offer, now, window] : cases) {
        const std::optional<backend::Offers::Window> found =
            backend::Offers::WindowAt(*Json::Parse(offer), *Json::Parse(section), static_cast<double>(At(now)));
        // Stops here on a mismatch, since the lines below read both windows.
        ASSERT_EQ(found.has_value(), window.has_value()) << why;
        if (window) {
            EXPECT_EQ(found->start, window->start) << why;
            EXPECT_EQ(found->end, window->end) << why;
        }
    }
}

TEST(ServerOffers, AStartOrPeriodThatIsNoneIsRefusedAsTheOptionsLoad)
{
    for (const char* offer : {R"({"startTime": "Monday", "endTime": 60})", R"({"repeatEvery": 0, "endTime": 60})",
                              R"({"repeatEvery": "a week", "endTime": 60})"}) {
        // The check takes the whole options document, so the offer is wrapped up as it would lie
        // there.
        const Value document =
            *Json::Parse(std::string(R"({"options": {"DiscountOfferItems": {"TankOffers": [)") + offer + "]}}}");
        EXPECT_THROW(backend::Offers::CheckCalendar(document), FileError) << offer;
    }
}

TEST(ServerOffers, TheClientIsGivenTheEndsOfThisMomentsWindows)
{
    // At the moment asked, the week began on 19 January. Offer 3 lasts three days and ends on the
    // 22nd; offer 4 lasted one day and is dropped; offer 5 begins in 2027 and is dropped too;
    // offer 6 has no end and passes through as it is. The start and the period are left out of
    // what the client gets.
    const Value section = *Json::Parse(R"({"startTime": "2026-01-05T00:00:00Z", "repeatEvery": 604800,
        "endTime": 604800, "isNewYear": false, "TankOffers": [{"id": 3, "discount": 35, "endTime": 259200},
        {"id": 4, "endTime": 86400}, {"id": 5, "startTime": "2027-01-01T00:00:00Z", "endTime": 60}, {"id": 6}]})");
    const Value served = backend::Offers::AsOf(section, At("2026-01-21T03:00:00Z"));
    EXPECT_EQ(Json::Write(served), fmt::format(R"({{"endTime":{},"isNewYear":false,"TankOffers":[)"
                                               R"({{"id":3,"discount":35,"endTime":{}}},{{"id":6}}]}})",
                                               At("2026-01-26T00:00:00Z"), At("2026-01-22T00:00:00Z")))
        << "this week's first day has gone, and the offer still to come is not shown";
    // The section itself is not dropped when it has no window: it stays, with an end of 0.
    EXPECT_EQ(backend::Offers::AsOf(section, At("2025-12-01T00:00:00Z"))["endTime"], 0) << "before the first week";
}

TEST(ServerOffers, BackendsStartedADayApartOrRunningPastAnEndShowTheSameWindows)
{
    const auto offers = [](TestBackend& backend) {
        return backend.Post("/options/load", WebForm().Add("device", "offers-test"))["options"]["DiscountOfferItems"];
    };
    const auto end = [](const Value& served, const char* list, int index) {
        return served[list][index]["endTime"].LongOr(0);
    };
    // Set before the first backend starts, which then runs on through the whole test while the
    // others join it later.
    const UtcClockAt clock(At("2027-03-10T09:00:00Z") * 1000);
    TestBackend running;
    const Value first = offers(running);
    EXPECT_EQ(first["endTime"], At("2027-03-15T00:00:00Z")) << "the shipped sale runs from Monday to Monday";

    clock.MoveTo(At("2027-03-11T09:00:00Z") * 1000);
    TestBackend dayLater;
    // The texts can be equal a day later because the ends are given as moments. Seconds left to
    // run would differ.
    EXPECT_EQ(Json::Write(offers(dayLater)), Json::Write(first)) << "its countdown went on between the launches";
    EXPECT_EQ(Json::Write(offers(running)), Json::Write(first));

    clock.MoveTo(At("2027-03-16T12:30:00Z") * 1000);
    TestBackend weekLater;
    const Value next = offers(weekLater);
    // The first backend was started in the week before, so it has to work the windows out again
    // and not repeat what it gave at first.
    EXPECT_EQ(Json::Write(offers(running)), Json::Write(next)) << "the next week's sale, and not the ended one";
    EXPECT_EQ(next["endTime"], At("2027-03-22T00:00:00Z"));
    EXPECT_EQ(end(next, "TankOffers", 1), At("2027-03-16T13:00:00Z")) << "the soldier's hour of the day";
    // At nine in the morning the hour that ends at 13:00 has not begun, so the list has one offer,
    // and at 12:30 it has two.
    EXPECT_EQ(first["TankOffers"].Items().size(), 1U) << "and not before it";
}

TEST(ServerOffers, TheServerChargesAnOffersPriceWithinItsWindowsOnly)
{
    const std::string hourADay = R"({"TankOffers": [{"id": 3, "discount": 35, "startTime": "2027-01-04T12:00:00Z",
        "repeatEvery": 86400, "endTime": 3600}]})";
    const struct {
        // The end does not belong to the window: half a second before 13:00 still gets the offer,
        // and 13:00 itself pays the full 16000.
        const char* now;
        int64_t price;
    } cases[] = {{"2027-03-16T12:30:00Z", 10399},
                 {"2027-03-16T12:59:59.500Z", 10399},
                 {"2027-03-16T13:00:00Z", 16000},
                 {"2027-03-16T14:00:00Z", 16000}};
    for (const auto& [now, price] : cases) {
        const UtcClockAt clock(now);
        // A new server and player for each moment, so that each purchase starts from the full
        // 100000.
        Shopper shopper(hourADay);
        EXPECT_EQ(shopper.Changes("/shop/buyTank", {{"tankId", 3}})["Silver"], 100000 - price) << now;
    }
}

TEST(ServerOffers, DiscountsAreCutInThePrecisionThatTheirViewsShow)
{
    // The two prices are cut differently and must not be merged. 16000 less 35 percent is 10400,
    // which BodykitPrice gives, while UnitPrice comes out just below it and is cut to 10399. A
    // quarter off has no such remainder, and both give 600. A discount above 100 gives 0, and one
    // below 0 leaves the full price.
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
    Shopper shopper(R"({"TankOffers": [{"id": 3, "discount": 35, "endTime": 4102444800},
        {"id": 2, "discount": 50, "endTime": 0}],
        "PatternOffers": [{"id": 1, "discount": 25, "endTime": 4102444800}],
        "DecalOffers": [{"id": 2, "discount": 40, "endTime": 4102444800}]})");
    // The purchases share one purse, so each expected total takes off all the earlier prices:
    // 10399, then 9000 at the list price, then 600, then 960 twice. The first must stay first,
    // because the last decal goes on the unit bought here.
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
    // Until 2100.
    const std::string sale = R"({
        "BankOffers": [{"id": "corvane.500_gold", "price": {"currency": "Gold", "value": 650}, "endTime": 4102444800},
                       {"id": "corvane.silver_25000", "price": {"currency": "Gold", "value": 9}, "endTime": 4102444800},
                       {"id": "corvane.100_gold", "endTime": 4102444800}],
        "VIPOffers": [{"id": "corvane.30_vip", "durationDiff": 3, "endTime": 4102444800}]})";

    Shopper offered(sale);
    // A whole profile is asked for before the first payment, for this player and for the limited
    // one below, so both go through the same steps.
    offered.WholeProfile();
    EXPECT_EQ(offered.Pay("corvane.500_gold", "a")["status"], 1);
    EXPECT_EQ(offered.Pay("corvane.100_gold", "b")["status"], 1) << "an offer without a price gives the lot's";
    EXPECT_EQ(offered.Pay("corvane.silver_25000", "c")["status"], 1) << "an offer in another currency is no offer";
    EXPECT_EQ(offered.Pay("corvane.30_vip", "d")["status"], 1);
    const Value profile = offered.WholeProfile();
    // 650 from the offer in place of the lot's 500, and 100 from the lot whose offer names no
    // price.
    EXPECT_EQ(profile["Gold"], 750);
    // The silver lot's offer is priced in gold, so its 9 is passed over and the lot gives its own
    // 25000.
    EXPECT_EQ(profile["Silver"], 100000 + 25000);
    // The offer adds 3 days to the 30 bought. Taking 33 days off the expiry gives back the moment
    // of the purchase.
    const int64_t now = profile["VipExpiration"].LongOr(0) - 33 * 86400;

    Shopper limited(sale,
                    R"("Silver": 0, "Gold": 0, "IsGoldDiscountLimitReached": true, "IsVipDiscountLimitReached": true)");
    limited.WholeProfile();
    EXPECT_EQ(limited.Pay("corvane.500_gold", "a")["status"], 1);
    EXPECT_EQ(limited.Pay("corvane.30_vip", "b")["status"], 1);
    const Value plain = limited.WholeProfile();
    EXPECT_EQ(plain["Gold"], 500);
    // With the limit reached the 3 extra days are not given, so 30 days off this expiry must lead
    // to nearly the same moment. Five seconds are allowed for the time between the two purchases.
    EXPECT_NEAR(static_cast<double>(plain["VipExpiration"].LongOr(0) - 30 * 86400), static_cast<double>(now), 5);
}

TEST(ServerOffers, ARunningServerGivesTheOptionsThatANewOneWould)
{
    // An offer that opens a minute after the start for a minute, and a week that turns two minutes after it; the
    // payer's adverts are off for the shipped three days.
    const UtcClockAt clock(At("2027-03-14T23:58:00Z") * 1000);
    Shopper running(R"({"TankOffers": [{"id": 3, "discount": 35, "startTime": "2027-03-14T23:59:00Z",
                                       "endTime": 60}, {"id": 4, "discount": 10}]})");
    running.Pay("corvane.100_gold", "a");
    // A second player who has paid nothing, so that the options of one who paid can be told from
    // the shared ones.
    const TestBackend::Player other = running.server.NewPlayer();
    const auto options = [&](const TestBackend::Player& player) {
        return Json::Write(running.server.Post("/options/load", WebForm().Add("device", player.device))["options"]);
    };
    std::vector<std::string> seen;
    for (const char* moment :
         {"2027-03-14T23:58:30Z", "2027-03-14T23:59:30Z", "2027-03-15T00:00:30Z", "2027-03-18T23:59:00Z"}) {
        clock.MoveTo(At(moment) * 1000);
        // Both answers are taken before the restart, while the service may still use what it kept
        // from the moment before. After it they have to come out the same from a service that
        // starts afresh.
        const std::string payers = options(running.player);
        const std::string others = options(other);
        // A new service over the same players and clock has kept nothing.
        running.server.Server().Stop();
        running.server.Server().Start();
        EXPECT_EQ(options(running.player), payers) << moment;
        EXPECT_EQ(options(other), others) << moment;
        seen.push_back(payers + others);
        // The payment was made at 23:58 on the 14th, so the payer's options differ from the
        // other's until 23:58 on the 17th and are equal after that. Comparing the texts works
        // because moments written in this form sort by time.
        EXPECT_NE(payers == others, std::string_view(moment) < "2027-03-17T23:58:00Z") << moment;
    }
    // A set drops repeats, so equal sizes mean that no two of the four moments gave the same
    // options. Without this, options that stayed the same throughout would pass the comparisons
    // above.
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), seen.size()) << "each moment changes the options";
}
