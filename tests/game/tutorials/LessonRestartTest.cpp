/*
 * Starts the game as a separate program, drives it with script lines and kills it, then starts it
 * again to see where the player comes back. The first test shows the lesson returning when it was
 * cut short, the second that a saved end leads to the hangar.
 */
#include "engine/device/Folders.h"
#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> Arguments(const TemporaryFolder& folder)
{
    // Both starts of a test get the same folder, so progress can pass from one to the other
    // through it.
    return {"--headless", "--fixed-step", "--data-dir",      folder.Path(), "--language",
            "en",         "--set",        "server.log=true", "--script",    "-"};
}

std::string Include(std::string_view part)
{
    return fmt::format("include \"{}/tests/play/parts/{}\"", engine::Folders::Project().string(), part);
}

TEST(BattleLesson, AKillDuringTheLessonBringsItBack)
{
    const TemporaryFolder folder;
    ChildProgram first("lumbrook", Arguments(folder));
    first.Send(Include("pick-server.play"));
    first.Send(Include("accept-terms.play"));
    first.Send(R"(wait text "Welcome to the range" within 90
        print "in the lesson")");
    // The printed line proves that the wait before it passed, so the kill cannot come before the
    // lesson is on screen.
    ASSERT_TRUE(first.WaitForLine("in the lesson")) << first.Output();
    first.Kill();
    first.Wait();

    ChildProgram second("lumbrook", Arguments(folder));
    second.Send(R"(wait text "Welcome to the range" within 120)");
    EXPECT_EQ(second.Finish(), 0) << second.Output();
}

TEST(BattleLesson, OnceItsEndIsSavedARestartOpensTheHangar)
{
    const TemporaryFolder folder;
    ChildProgram first("lumbrook", Arguments(folder));
    first.Send(Include("pick-server.play"));
    first.Send(Include("accept-terms.play"));
    // The last line prints only after the completed tutorial is in the log, so the kill comes
    // after that.
    first.Send(R"(wait object btnSkipLesson within 90
        key LeftAlt down
        sleep 0.2
        tap btnSkipLesson
        key LeftAlt up
        wait tappable btnEnd
        tap btnEnd
        wait log "\"CompletedTutorials\":{\"battleTutorial\":true"
        wait object tutorialMessage_1 within 60
        print "saved")");
    ASSERT_TRUE(first.WaitForLine("saved")) << first.Output();
    first.Kill();
    first.Wait();

    ChildProgram second("lumbrook", Arguments(folder));
    second.Send(R"(wait object tutorialMessage_1 within 120
        expect scene Hangar_Lumbrook_Standart for 5
        expect no text "Welcome to the range")");
    EXPECT_EQ(second.Finish(), 0) << second.Output();
}

} // namespace
