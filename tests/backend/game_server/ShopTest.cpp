#include "support/TestBackend.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

std::string Player(std::string_view members)
{
    return fmt::format(R"({{"server": {{"newProfile": {{{}}}}}}})", members);
}

} // namespace

TEST(ServerShop, SellsAUnitOnceAndInstallsIt)
{
    TestBackend backend(Player(R"("Silver": 20000, "Experience": 5000)"));
    const auto player = backend.NewPlayer();
    const auto ask = [&](const char* path) { return backend.Post(player, path, WebForm().Add("tankId", 2)); };

    const Value changes = ask("/shop/buyTank")["profileChanges"];
    EXPECT_EQ(changes["Silver"], 11000);
    EXPECT_TRUE(changes["Tanks"].Has("1") && changes["Tanks"].Has("2"));
    EXPECT_THAT(changes["DoubleExpTanks"].Items(), testing::Contains(Value(2)));
    EXPECT_EQ(ask("/shop/buyTank")["error"], 1000);

    EXPECT_EQ(ask("/shop/installTank")["profileChanges"]["CurrentTank"], 2);
    EXPECT_EQ(ask("/shop/installTank")["profileChanges"]["CurrentTank"], 2) << "also when nothing changes";
}

TEST(ServerShop, RefusesWhatTheClientWouldNotOffer)
{
    const struct {
        const char* why;
        const char* profile;
        const char* path;
        int unit;
        int error;
    } cases[] = {
        {"above his level", R"("Silver": 999999)", "/shop/buyTank", 9, 1000},
        {"unknown", R"("Silver": 999999)", "/shop/buyTank", 77, 1000},
        {"too dear", R"("Silver": 8999, "Experience": 5000)", "/shop/buyTank", 2, 3000},
        {"not his", R"("Silver": 0)", "/shop/installTank", 2, 1000},
        {"a full tank", R"("Gold": 9)", "/shop/buyFullFuel", 0, 1000},
        {"no gold for fuel", R"("Gold": 2, "Fuel": 1)", "/shop/buyFullFuel", 0, 3000},
    };
    for (const auto& [why, profile, path, unit, error] : cases) {
        TestBackend backend(Player(profile));
        const Value answer = backend.Post(backend.NewPlayer(), path, WebForm().Add("tankId", unit));
        EXPECT_EQ(answer["error"], error) << why;
        EXPECT_FALSE(answer.Has("profileChanges")) << why;
    }
}
