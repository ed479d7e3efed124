/*
 * Runs the built programs as child processes and judges them from outside, by exit code and by
 * what they print. The fixture starts a program over the test's own data folder and feeds it a
 * script through standard input. Exit code 0 stands for a script that held, 1 for a step that
 * failed in the game and 2 for input that was refused. Programs started within one test share the
 * data folder, so a later run can look at what an earlier one left.
 */
#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

using testing::HasSubstr;

namespace {

class Program : public testing::Test {
protected:
    // The order of the arguments matters: more goes last, so that a test can repeat an option
    // given here. With {"--set", "scene=KitGallery"} the program gets scene=Porch first and
    // scene=KitGallery after it, and the tests rely on the later one.
    std::unique_ptr<ChildProgram> Start(std::vector<std::string> more = {}, const std::string& name = "lumbrook-stage")
    {
        std::vector<std::string> arguments = {"--headless", "--fixed-step", "--data-dir", folder / "data"};
        arguments.insert(arguments.end(), {"--script", "-"});
        if (name == "lumbrook-stage")
            arguments.insert(arguments.end(), {"--set", "scene=Porch"});
        arguments.insert(arguments.end(), more.begin(), more.end());
        return std::make_unique<ChildProgram>(name, arguments);
    }

    // A new program reads what is left in the same folder, so whatever ran before in the test must
    // have ended, or this one is refused.
    void ExpectToHold(std::string_view script)
    {
        const auto game = Start();
        game->Send(script);
        EXPECT_EQ(game->Finish(), 0) << game->Output();
    }

    static void ExpectOneLineRefusal(ChildProgram& game, const std::string& says)
    {
        EXPECT_EQ(game.Finish(), 2) << says;
        EXPECT_THAT(game.Output(), HasSubstr(says));
        int lines = 0;
        // Reading stops at the empty optional. A line that starts with a bracket adds 0 and
        // another adds 1, so a second line of complaint fails the count.
        while (const auto line = game.ReadLine())
            lines += !line->starts_with('['); // The load timer has begun its log before a scene is read.
        EXPECT_EQ(lines, 1) << game.Output();
    }

    TemporaryFolder folder;
};

TEST_F(Program, TheGameLoadsItsFirstSceneAndPrintsItsTree)
{
    const auto game = Start({}, "lumbrook");
    game->Send("tree");
    EXPECT_EQ(game->Finish(), 0) << game->Output();
    EXPECT_THAT(game->Output(), testing::AllOf(HasSubstr("Scene LoadingScene\n"), HasSubstr("[InstallerList")));
}

TEST_F(Program, BadInputGetsOneLine)
{
    folder.Write("content/Scenes/Typo.yaml", "objects:\n  - name: A\n    components:\n      - Herald: { lable: 1 }\n");
    folder.Write("content/Scenes/Torn.yaml", "objects:\n  - name: A\n    children: ]\n");
    const std::string content = "content=" + (folder / "content").string();

    const struct {
        std::vector<std::string> arguments;
        std::string says;
    } cases[] = {
        {{"--fly"}, "--fly"},
        {{"--window", "1280"}, "WIDTHxHEIGHT"},
        {{"--device", "toaster"}, "toaster"},
        {{"--set", "scene"}, "KEY=VALUE"},
        {{"--set", "device.memory=plenty"}, "device.memory"},
        {{"--set", "push.register=fial"}, R"(push.register is "fail", "silent" or seconds, not "fial")"},
        {{"--relay", "localhost:99999"}, "HOST:PORT"},
        {{"--set", "scene=Attic"}, "no scene 'Attic'"},
        {{"--set", content, "--set", "scene=Typo"}, "Typo.yaml:4"},
        {{"--set", content, "--set", "scene=Torn"}, "Torn.yaml:3"},
        {{"--data-dir", folder.Write("file", "") / "data"}, "file/data"},
        {{"--script", folder / "none.play"}, "none.play"},
        {{"--script", folder.Write("a.play", "tree\n\ndance")}, "a.play:3: 'dance' is not a step"},
        {{"--script", folder.Write("b.play", "wait log \"open")}, "b.play:1: the closing \" is missing"},
        {{"--script", folder.Write("c.play", "sleep -1")}, "c.play:1: expected a number of seconds"},
        {{"--script", folder.Write("d.play", "tree now")}, "d.play:1: expected the end of the line"},
        {{"--script", folder.Write("e.play", "include e.play")}, "includes itself"},
        {{"--options", folder.Write("astray.json", R"({"GameData": {"battleDuration": 40}})")},
         "astray.json: 'GameData' is no member of the options document"},
    };
    for (const auto& [arguments, says] : cases)
        ExpectOneLineRefusal(*Start(arguments), says);
}

TEST_F(Program, AFailedRunSaysWhy)
{
    // A condition that does not hold ends the run with 1, but one that cannot be read ends it with
    // 2, even with a valid step before it.
    const struct {
        const char* script;
        int exitCode;
        const char* says;
    } cases[] = {
        {"sleep 0\nexpect object Mat", 1, "stdin:2: expect object Mat: it does not hold"},
        {"wait scene Yard within 1", 1, "Porch [Herald]\n    Front door\n"},
        {"expect scene Porch for 3", 1, "it does not hold"},
        {"wait scene Yard\nallow error \"door\"", 1, "does not allow:\n  The gate was left open"},
        // The yard complains as it ends, after the allowance.
        {"wait scene Yard\nallow error \"gate\" so far", 1, "does not allow:\n  The gate was left open"},
        {"quit\nsleep 1", 1, "stdin:2: sleep 1: the game ended first"},
        {"sleep 0\nexpect rain", 2, "stdin:2: 'rain' is not a condition"},
    };
    for (const auto& [script, exitCode, says] : cases) {
        const auto game = Start();
        game->Send(script);
        EXPECT_EQ(game->Finish(), exitCode) << script;
        EXPECT_THAT(game->Output(), HasSubstr(says));
    }
}

TEST_F(Program, TheMonkeyFailsOnAScreenWithoutAWayOn)
{
    // The yard has nothing to tap and nothing that changes, calm or under faults.
    for (const char* script : {"monkey 400", "monkey 400 faults"}) {
        const auto game = Start({"--seed", "7"});
        game->Send(script);
        EXPECT_EQ(game->Finish(), 1) << script;
        const std::string output = game->Output();
        EXPECT_THAT(output, HasSubstr("found no way on for 90 s in Yard")) << script;
        // Where it stuck is shown in a screenshot in the temp folder, which is the test's to take away.
        const std::string_view saying = "the screenshot is ";
        // The path runs from behind the saying to the next space or line break. With the saying at
        // 100 and its 18 characters, a line break at 150 leaves 150 - 100 - 18 = 32 characters. If
        // neither follows, the count is huge and substr stops at the end of the text.
        const size_t at = output.find(saying);
        ASSERT_NE(at, std::string::npos) << output;
        const std::filesystem::path shot =
            output.substr(at + saying.size(), output.find_first_of(" \n", at + saying.size()) - at - saying.size());
        // remove answers false when there is no such file, so this also proves that the screenshot
        // was written.
        EXPECT_TRUE(std::filesystem::remove(shot)) << shot;
    }
}

TEST_F(Program, ATapOnlyReachesWhatAPlayerCouldTouch)
{
    const struct {
        const char* script;
        const char* says;
    } cases[] = {
        {"tap Accept", "stdin:2: tap Accept: Accept is hidden, or does not exist"},
        {"tap Buy\ntap Equip", "stdin:3: tap Equip: Interface/Actions/Equip is covered by Interface/Confirm/Scrim"},
        {"tap Locked", "stdin:2: tap Locked: Interface/Actions/Locked is disabled"},
    };
    for (const auto& [script, says] : cases) {
        const auto game = Start({"--set", "scene=KitGallery"});
        game->Send(std::string("wait scene KitGallery\n") + script);
        EXPECT_EQ(game->Finish(), 1) << script;
        EXPECT_THAT(game->Output(), HasSubstr(says)) << script;
        EXPECT_THAT(game->Output(), testing::Not(HasSubstr("clicked"))) << script;
    }
}

TEST_F(Program, HoldsItsDataFolderAndSavesAtAPause)
{
    const auto first = Start();
    first->Send("suspend\nprint asleep");
    // The printed line shows that the first program is past its pause and still runs, so the
    // second meets a folder in use.
    ASSERT_TRUE(first->WaitForLine("asleep")) << first->Output();
    ExpectOneLineRefusal(*Start(), folder / "data");

    // Killed while suspended, the program has no orderly end. The next run still finds 1 pause and
    // 0 ends, so the count was stored at the pause.
    first->Kill();
    first->Wait();
    ExpectToHold(R"(expect log "1 pauses, 0 ends")");
}

TEST_F(Program, ATerminationRequestQuitsInGoodOrder)
{
    const auto game = Start();
    game->Send("print running");
    ASSERT_TRUE(game->WaitForLine("running")) << game->Output();
    game->Kill(SIGTERM);
    EXPECT_EQ(game->Wait(), 0) << game->Output();
    ExpectToHold(R"(expect log "0 pauses, 1 ends")");
}

TEST_F(Program, TimingsCoverTheFramesSinceTheLastOnes)
{
    const auto game = Start();
    game->Send("timings\nsleep 1.5\ntimings");
    // The first report is read and dropped. The second covers 1.5 s, which the fixed step makes
    // exactly 90 frames, 60 a second; times and memory depend on the machine and are matched by
    // form alone.
    game->WaitForLine("frames");
    EXPECT_THAT(game->WaitForLine("frames").value_or(game->Output()),
                testing::MatchesRegex(R"(\{"frames":90,"game_seconds":1.500,"cpu_ms":[0-9.]+,"frame_ms_p50":[0-9.]+,)"
                                      R"("frame_ms_p99":[0-9.]+,"draw_calls":0,"objects":0,"upstream_bytes":0,)"
                                      R"("rss_mb":[0-9.]+,"peak_rss_mb":[0-9.]+\})"));
}

} // namespace
