/*
 * Plays a customer of the crew shop against a running test server and checks the profile changes
 * or the error code that comes back. Each test builds a Hirer, which starts a server whose new
 * players get the given profile members, registers one player and then posts shop actions for him.
 * The steps of a test build on each other, since silver, gold, crews and deliveries stay on that
 * server between calls. An action that went through is read from its profileChanges, a refused one
 * from its error: 1000 where a rule forbids it, 3000 where the player cannot pay.
 */
#include "support/TestBackend.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

/// Without the shipped sale, every crew costs what the catalogue says.
constexpr const char* LIST_PRICES = R"({"DiscountOfferItems": null})";

/// A player of these profile members, on a server of his own with these options.
struct Hirer {
    // Both arguments are pasted into the server's document as raw text, so each must be a complete
    // JSON value by itself.
    explicit Hirer(const std::string& profile = "{}", const std::string& options = LIST_PRICES)
        : server(R"({"server": {"newProfile": )" + profile + R"(}, "options": )" + options + "}")
    {
    }

    // Gives the whole answer, so that a refusal's error can be read; Changes takes only the part
    // that an accepted action fills.
    Value Ask(const std::string& what, int crewId, int unitId = 1)
    {
        return server.Post(player, "/shop/crew/" + what, {{"tankId", unitId}, {"crewId", crewId}});
    }
    Value Changes(const std::string& what, int crewId, int unitId = 1)
    {
        return Ask(what, crewId, unitId)["profileChanges"];
    }

    // The player is made by a call on the server, and members are built in the order of their
    // declaration, so the server must stay above him.
    TestBackend server;
    TestBackend::Player player = server.NewPlayer();
};

// The two lists belong together by place: up to 60 minutes go with 10 gold, up to 240 with 30, and
// so on.
const char* const BANDS = R"({"TanksData": {"crews": {"speedupUpgradesPrices":
    {"inventionTime": [60, 240, 1440, 2000, 3000], "prices": [10, 30, 100, 120, 150]}}}})";

} // namespace

TEST(CrewServer, AreHiredInstalledRaisedAndHurried)
{
    Hirer hirer(R"({"Gold": 100, "Silver": 5000})", BANDS);
    const Value hired = hirer.Changes("buy", 1);
    EXPECT_EQ(hired["Silver"], 4500);
    ASSERT_EQ(hired["Crews"].Count(), 1);
    const Value& record = hired["Crews"][0];
    EXPECT_EQ(record["crewId"], 1);
    EXPECT_EQ(record["level"], 1);
    EXPECT_EQ(record["awaitedLevel"], 1);
    EXPECT_FALSE(record.Has("tankId")) << "crew 1 serves all units";
    EXPECT_FALSE(record.Has("deathTime"));
    EXPECT_EQ(hirer.Ask("buy", 1)["error"], 1000) << "hired already";

    EXPECT_EQ(hirer.Changes("install", 1)["Tanks"]["1"]["crew"]["crewId"], 1);

    // Level 2 is listed at 800 silver, and the crew's ratio is 1.5.
    const Value raised = hirer.Changes("levelUp/buy", 1);
    EXPECT_EQ(raised["Silver"], 4500 - 1200);
    EXPECT_EQ(raised["Crews"][0]["awaitedLevel"], 2);
    EXPECT_GT(raised["Crews"][0]["levelUpTime"].DoubleOr(0), 0);
    EXPECT_EQ(hirer.Ask("levelUp/buy", 1)["error"], 1000) << "a second delivery";

    const Value hurried = hirer.Changes("levelUp/speedup", 1);
    EXPECT_EQ(hurried["Gold"], 100 - 30) << "240 minutes cost the second band's 30";
    EXPECT_EQ(hurried["Crews"][0]["level"], 2);
    EXPECT_EQ(hurried["Crews"][0]["levelUpTime"], 0);
    EXPECT_EQ(hirer.Ask("levelUp/speedup", 1)["error"], 1000) << "no delivery runs";
}

TEST(CrewServer, ATemporaryCrewServesItsHoursAndAUnitCrewItsUnit)
{
    Hirer hirer(R"({"Experience": 5000, "Tanks": {"1": {}, "4": {}}})");
    const Value temporary = hirer.Changes("buy", 4)["Crews"][0];
    // The server counts seconds from the start of 1971, so the 365 days of 1970 are taken off the
    // Unix time before the two are compared.
    const auto now = static_cast<double>(TestBackend::UnixNow()) - 365 * 86'400;
    EXPECT_NEAR(temporary["deathTime"].DoubleOr(0), now + 86'400, 5) << "24 hours from the hire, counted from 1971";

    const Value unitCrew = hirer.Changes("buy", 3, 4);
    // The profile names no silver, so the 5000 is what a new player has anyway; both hires have
    // come off it by now, which leaves 2700.
    EXPECT_EQ(unitCrew["Silver"], 5000 - 300 - 2000) << "the price of the unit's group";
    EXPECT_EQ(unitCrew["Crews"][1]["tankId"], 4);
    // The player owns unit 1 too, so what stands in the way is that crew 3 was hired for unit 4.
    EXPECT_EQ(hirer.Ask("install", 3, 1)["error"], 1000);
}

TEST(CrewServer, WhatIsDueIsSettledAndWhatExpiredMayBeHiredAgain)
{
    Hirer hirer(R"({"Crews": [
        {"crewId": 1, "level": 2, "awaitedLevel": 3, "levelUpTime": 5, "ownedDecorations": []},
        {"crewId": 4, "level": 1, "awaitedLevel": 1, "levelUpTime": 0, "ownedDecorations": [], "deathTime": 5}]})");
    // The request names only crew 4, yet crew 1 is settled with it: its delivery was due at second
    // 5, long past, so the awaited level 3 becomes its level.
    const Value crews = hirer.Changes("buy", 4)["Crews"];
    ASSERT_EQ(crews.Count(), 2) << "the expired record is replaced";
    EXPECT_EQ(crews[0]["level"], 3);
    EXPECT_EQ(crews[0]["levelUpTime"], 0);
    EXPECT_GT(crews[1]["deathTime"].DoubleOr(0), 5);
}

TEST(CrewServer, RefusesWhatTheClientWouldNotOffer)
{
    // The times of 9e12 lie far ahead of the server's clock, so crew 2's delivery keeps running
    // and crew 4 stays live through all the cases.
    Hirer hirer(R"({"Silver": 100, "Gold": 0, "Tanks": {"1": {"crew": {"crewId": 1}}, "4": {}}, "Crews": [
        {"crewId": 1, "level": 5, "awaitedLevel": 5, "levelUpTime": 0, "ownedDecorations": []},
        {"crewId": 2, "level": 1, "awaitedLevel": 2, "levelUpTime": 9e12, "ownedDecorations": []},
        {"crewId": 4, "level": 1, "awaitedLevel": 1, "levelUpTime": 0, "ownedDecorations": [], "deathTime": 9e12}]})");
    const struct {
        const char* why;
        const char* what;
        int crewId;
        int unitId;
        int error;
    } cases[] = {
        {"unknown crew", "buy", 99, 1, 1000},
        {"for other units", "buy", 3, 1, 1000},
        {"a unit not owned", "buy", 4, 2, 1000},
        {"VIP only", "buy", 5, 1, 1000},
        {"above the player's level", "buy", 6, 1, 1000},
        {"coming soon", "buy", 7, 1, 1000},
        {"hired and live", "buy", 4, 1, 1000},
        {"too dear", "buy", 3, 4, 3000},
        {"at the top level", "levelUp/buy", 1, 1, 1000},
        {"a delivery runs", "levelUp/buy", 4, 1, 1000},
        {"not hired", "levelUp/buy", 6, 1, 1000},
        {"too dear", "levelUp/speedup", 2, 1, 3000},
        {"no delivery", "levelUp/speedup", 4, 1, 1000},
        {"not hired", "install", 6, 1, 1000},
        {"for other units", "install", 3, 1, 1000},
    };
    // The cases share one player, which works only while each is refused: one that went through
    // would change the money and the crews by which the later ones are judged.
    for (const auto& [why, what, crewId, unitId, error] : cases) {
        const Value answer = hirer.Ask(what, crewId, unitId);
        EXPECT_EQ(answer["error"], error) << what << " " << crewId << ": " << why;
        EXPECT_FALSE(answer["profileChanges"].Has("Crews")) << what << " " << crewId << ": " << why;
    }
}

TEST(CrewServer, HurriesByTheMinutesLeftAndSellsNoWithheldCrew)
{
    // A delivery due 100 minutes from now, by the server's clock, which counts from 1971.
    const auto due = static_cast<long long>(TestBackend::UnixNow()) - 365 * 86'400 + 100 * 60;
    Hirer hirer(R"({"Gold": 50, "Silver": 5000, "Crews": [
        {"crewId": 1, "level": 1, "awaitedLevel": 2, "levelUpTime": )" +
                    std::to_string(due) + R"(, "ownedDecorations": []}]})",
                R"({"TanksData": {"crews": {"info": [
        {"id": 1, "gains": [{}, {}]},
        {"id": 8, "hidden": 1, "pricesToGroups": [{"group": 0, "price": {"currency": "Silver", "value": 1}}]},
        {"id": 9, "special": 1, "pricesToGroups": [{"group": 0, "price": {"currency": "Silver", "value": 1}}]}],
        "speedupUpgradesPrices": {"inventionTime": [60, 240, 1440], "prices": [10, 30, 100]}}}})");
    const Value hurried = hirer.Changes("levelUp/speedup", 1);
    // 100 minutes are more than the first band's 60 and fit the second's 240, so the price is 30 *
    // 100 / 240 = 12.5, or 13 in whole gold. A few seconds lost on the way do not matter: 99.9
    // minutes still give 13.
    EXPECT_EQ(hurried["Gold"], 50 - 13) << "12.5 of the second band's gold, rounded up";
    EXPECT_EQ(hurried["Crews"][0]["level"], 2);

    // Each of the two costs 1 silver and the player has plenty, so the price cannot be what
    // refuses them.
    for (const int withheld : {8, 9}) {
        const Value answer = hirer.Ask("buy", withheld);
        EXPECT_EQ(answer["error"], 1000) << "crew " << withheld;
        EXPECT_FALSE(answer["profileChanges"].Has("Silver")) << "crew " << withheld;
    }
}

TEST(CrewServer, TheObjectLayoutIsKeptWhenTheOptionsNameIt)
{
    Hirer hirer("{}", R"({"Crews": {"isNewFunctionalityEnabled": false}})");
    // With the option off, the crews come as an object with text keys, not as the list that the
    // other tests index by place.
    const Value crews = hirer.Changes("buy", 1)["Crews"];
    ASSERT_TRUE(crews.IsDictionary());
    EXPECT_EQ(crews["-1_1"]["crewId"], 1);
}
