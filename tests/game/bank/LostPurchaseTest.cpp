/*
 * Plays three runs of the headless game over one data folder, with a store set to stay silent, and
 * follows a single purchase through them. The first run buys and quits unpaid, the second finds
 * the purchase and credits it, and the third proves that nothing is credited again.
 */
#include "engine/device/Folders.h"
#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

/// A store that never gave the game its result keeps the paid purchase across a restart, and hands it over once.
TEST(LostPurchase, IsHandedOverOnceByTheProductQueryAfterARestart)
{
    // Outlives the three runs, since it is all that carries the purchase from one process to the
    // next.
    const ::TemporaryFolder data;
    const std::string parts = (engine::Folders::Project() / "tests/play/parts").string();
    const auto play = [&](const std::string& script) {
        ChildProgram game("lumbrook", {"--headless", "--fixed-step", "--seed", "1", "--script", "-", "--data-dir",
                                       data.Path(), "--set", "store.answer=silent"});
        game.Send(script);
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    };

    play("include " + parts + R"(/hangar.play
          wait tappable btnBank
          tap btnBank
          wait object Bank/Wrapper/GoldPage/Row/Content/corvane.100_gold
          tap corvane.100_gold
          sleep 2
          expect no log "Purchase OK"
          quit)");
    play(R"(wait object MainMenu within 90
          wait log "RuStoreCrv purchased not confirmed: corvane.100_gold - PAID"
          wait log "Purchase OK: corvane.100_gold"
          wait text "100" in TopBar/Gold
          quit)");
    // A second handover would show 200 here instead of 100, besides logging the purchase again.
    play(R"(wait object MainMenu within 90
          sleep 12
          expect no log "purchased not confirmed"
          expect no log "Purchase OK"
          expect text "100" in TopBar/Gold
          quit)");
}

} // namespace
