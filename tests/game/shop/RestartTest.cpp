/*
 * Kills the game between a purchase and its delivery, then starts it again on the same data folder
 * to see that the payment and the goods both survived.
 */
#include "engine/device/Folders.h"
#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> Arguments(const TemporaryFolder& folder)
{
    return {"--headless", "--fixed-step", "--data-dir", folder.Path(), "--script", "-"};
}

TEST(Shops, AKillRightAfterAPurchaseLosesNeitherMoneyNorGoods)
{
    const TemporaryFolder folder;
    ChildProgram first("lumbrook", Arguments(folder));
    first.Send(R"(server options '{"server": {"newProfile": {"Silver": 5000}}}')");
    first.Send(fmt::format("include \"{}/tests/play/parts/hangar.play\"", engine::Folders::Project().string()));
    // The fault delays the server's answer, so the kill falls after the order and before the
    // delivery; the missing DeliverBox confirms it.
    first.Send(R"(sleep 1
        tap btnArmory
        server fault /shop/buyModule late 20
        tap BuyingBox/btnBuy
        sleep 1
        expect no object DeliverBox
        print "ordered")");
    ASSERT_TRUE(first.WaitForLine("ordered")) << first.Output();
    first.Kill();
    // The first process must be gone before the second opens the same folder.
    first.Wait();

    ChildProgram second("lumbrook", Arguments(folder));
    second.Send(fmt::format("include \"{}/tests/play/parts/no-sale.play\"", engine::Folders::Project().string()));
    // 5000 silver less 600 for the module leaves 4,400, and the cannon shows level 1.
    second.Send(R"(wait tappable btnArmory within 120
        wait text "4,400" in TopBar
        tap btnArmory
        wait text "1" in btnCannon within 60)");
    EXPECT_EQ(second.Finish(), 0) << second.Output();
}

} // namespace
