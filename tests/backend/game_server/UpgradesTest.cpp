#include "support/TestBackend.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Without the shipped sale, everything costs what the catalogue says.
constexpr const char* LIST_PRICES = R"({"DiscountOfferItems": null})";

/// A new player with these members in his profile, on a server of his own.
struct Customer {
    explicit Customer(const std::string& profile = "{}", const std::string& options = LIST_PRICES)
        : server(R"({"server": {"newProfile": )" + profile + R"(}, "options": )" + options + "}")
    {
    }

    Value Ask(const std::string& what, const WebForm& form) { return server.Post(player, "/shop/" + what, form); }
    Value Changes(const std::string& what, const WebForm& form) { return Ask(what, form)["profileChanges"]; }

    TestBackend server;
    TestBackend::Player player = server.NewPlayer();
};

} // namespace

TEST(Upgrades, AModuleIsOrderedForSilverAndHurriedForGold)
{
    Customer customer(R"({"Gold": 5})");
    const Value ordered = customer.Changes("buyModule", {{"tankId", 1}, {"module", "Armor"}});
    EXPECT_EQ(ordered["Silver"], 5000 - 750);
    EXPECT_EQ(ordered["Tanks"]["1"]["awaitedModule"], "Armor");
    EXPECT_EQ(ordered["Tanks"]["1"]["moduleLevels"]["Armor"], 0);
    EXPECT_EQ(customer.Ask("buyModule", {{"tankId", 1}, {"module", "Cannon"}})["error"], 1000);

    const Value delivered = customer.Changes("deliverModule", {{"tankId", 1}});
    EXPECT_EQ(delivered["Gold"], 4);
    EXPECT_EQ(delivered["Tanks"]["1"]["awaitedModule"], "None");
    EXPECT_EQ(delivered["Tanks"]["1"]["moduleLevels"]["Armor"], 1);
    EXPECT_EQ(customer.Ask("deliverModule", {{"tankId", 1}})["error"], 1000);
}

TEST(Upgrades, WhatFellDueIsSettledBeforeTheNextRequest)
{
    Customer customer(R"({"Tanks": {"1": {"awaitedModule": "Engine", "moduleReadyTime": 5, "camouflageId": 1,
        "ownedCamouflages": [{"id": 1, "lifetime": 1, "deathTime": 5}, {"id": 2, "lifetime": 1, "deathTime": 9e12}]}}})");
    const Value unit = customer.Changes("buyDecal", {{"tankId", 1}, {"decalId", 1}})["Tanks"]["1"];
    EXPECT_EQ(unit["moduleLevels"]["Engine"], 1);
    EXPECT_EQ(unit["awaitedModule"], "None");
    EXPECT_EQ(unit["ownedCamouflages"].Count(), 1);
    EXPECT_EQ(unit["camouflageId"], 2);
}

TEST(Upgrades, TheStandardWeaponIsFreeAndDisplacesNoOther)
{
    Customer customer(R"({"Experience": 5000})");
    EXPECT_EQ(customer.Changes("buyDecal", {{"tankId", 1}, {"decalId", 2}})["Silver"], 5000 - 1600);
    for (int time = 0; time < 2; ++time) {
        const Value unit = customer.Changes("buyDecal", {{"tankId", 1}, {"decalId", 1}})["Tanks"]["1"];
        EXPECT_EQ(unit["ownedDecals"].Count(), 2);
        EXPECT_EQ(unit["decalId"], 2);
    }
    EXPECT_EQ(customer.Changes("installDecal", {{"tankId", 1}, {"decalId", 1}})["Tanks"]["1"]["decalId"], 1);
}

TEST(Upgrades, ConsumablesAddUpAndFollowThePriceMultiplier)
{
    Customer customer(R"({"Experience": 100})", R"({"GameData": {"PricesMultipliers": {"isEnabled": true, "groups": [
        {"multiplier": 9, "minExperience": 101}, {"multiplier": 2, "minExperience": 100},
        {"multiplier": 1, "minExperience": 0}]}}})");
    customer.Ask("buyConsumable", {{"consumableId", 5}});
    const Value changes = customer.Changes("buyConsumable", {{"consumableId", 5}});
    EXPECT_EQ(changes["Consumables"]["5"]["count"], 10);
    EXPECT_EQ(changes["Silver"], 5000 - 2 * 2 * 900);
}

TEST(Upgrades, RefusesWhatTheClientWouldNotOffer)
{
    Customer customer(R"({"Silver": 500, "Tanks": {"1": {"moduleLevels": {"Tracks": 5}}}})");
    const struct {
        const char* why;
        const char* what;
        WebForm form;
        int error;
    } cases[] = {
        {"not his unit", "buyModule", {{"tankId", 2}, {"module", "Engine"}}, 1000},
        {"no such module", "buyModule", {{"tankId", 1}, {"module", "None"}}, 1000},
        {"top level", "buyModule", {{"tankId", 1}, {"module", "Tracks"}}, 1000},
        {"too dear", "buyModule", {{"tankId", 1}, {"module", "Cannon"}}, 3000},
        {"too dear", "buyCamouflage", {{"tankId", 1}, {"camouflageId", 1}}, 3000},
        {"above his level", "buyCamouflage", {{"tankId", 1}, {"camouflageId", 2}}, 1000},
        {"unknown", "buyDecal", {{"tankId", 1}, {"decalId", 99}}, 1000},
        {"not his unit", "buyDecal", {{"tankId", 2}, {"decalId", 1}}, 1000},
        {"not owned", "installCamouflage", {{"tankId", 1}, {"camouflageId", 1}}, 1000},
        {"hidden", "buyConsumable", {{"consumableId", 4}}, 1000},
        {"too dear", "buyConsumable", {{"consumableId", 7}}, 3000},
    };
    for (const auto& [why, what, form, error] : cases)
        EXPECT_EQ(customer.Ask(what, form)["error"], error) << what << ": " << why;
    EXPECT_EQ(customer.Changes("buyConsumable", {{"consumableId", 2}})["Silver"], 100);
}
