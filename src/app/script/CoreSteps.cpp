/*
 * Supplies the general words of a script: waiting, checking, pausing, quitting, printing and
 * handling the log, plus the conditions that "wait" and "expect" test. A reader consumes its words
 * and returns a closure. A step's closure is called until it returns true, and fails the script by
 * throwing ScriptError; a condition's closure only answers whether it holds now.
 */
#include "app/script/LogRecord.h"
#include "app/script/SceneTree.h"
#include "app/script/ScriptRunner.h"
#include "app/script/Vocabulary.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

using namespace engine;

namespace app {

namespace {

constexpr float DEFAULT_WAIT_SECONDS = 30;

bool GameHasEnded()
{
    return ScriptRunner::Current().GameHasEnded();
}

// Sleep serves as the clock here: it is polled beside the condition and returns true once the
// limit has passed. The condition is tested first, so one that comes true on the very call in
// which time runs out still passes.
ScriptStep ReadWait(ScriptLine& line)
{
    const ScriptCondition holds = ReadCondition(line);
    const float seconds = line.Accept("within") ? line.Seconds() : DEFAULT_WAIT_SECONDS;
    return [holds, seconds, timeIsUp = Sleep(seconds)] {
        if (holds())
            return true;
        if (timeIsUp())
            throw ScriptError(fmt::format("it did not come true within {} s", seconds));
        return false;
    };
}

// With "for", the condition has to hold at every call until the sleep is over, and a single false
// answer fails the step. Without it, no time is asked for.
ScriptStep ReadExpect(ScriptLine& line)
{
    const ScriptCondition holds = ReadCondition(line);
    const ScriptStep timeIsUp = line.Accept("for") ? Sleep(line.Seconds()) : Frames(0);
    return [holds, timeIsUp] {
        if (!holds())
            throw ScriptError("it does not hold");
        return timeIsUp();
    };
}

// Consumes the word if it comes next, and otherwise fails the reading of the line.
void RequireWord(ScriptLine& line, std::string_view word)
{
    if (!line.Accept(word))
        throw ScriptError(fmt::format("expected the word '{}'", word));
}

/// A phone that sends the game to the background takes the focus away too, and gives it back on the way in.
ScriptStep PauseOrResume(bool paused)
{
    const auto report = [=] {
        Application::ReportFocus(!paused);
        Application::ReportPause(paused);
    };
    // The second part holds the script until Application shows the requested state, so the next
    // step can't begin in the old one.
    return InTurn({Do(report), [=] { return Application::IsPaused() == paused; }});
}

const StepDefinition waitStep("wait", ReadWait);
const StepDefinition expectStep("expect", ReadExpect);
const StepDefinition sleepStep("sleep", [](ScriptLine& line) { return Sleep(line.Seconds()); });
const StepDefinition suspendStep("suspend", [](ScriptLine&) { return PauseOrResume(true); });
const StepDefinition resumeStep("resume", [](ScriptLine&) { return PauseOrResume(false); });
// The request alone doesn't finish the step; it lasts until the runner says the game has ended, so
// the lines after it meet an ended game.
const StepDefinition quitStep("quit", [](ScriptLine&) { return InTurn({Do(Application::Quit), GameHasEnded}); });
const StepDefinition treeStep("tree", [](ScriptLine&) { return Do([] { PrintLine(DescribeTree()); }); });

const StepDefinition printStep("print", [](ScriptLine& line) {
    return Do([text = line.WordOrText("something to print")] { PrintLine(text); });
});

const StepDefinition timingsStep("timings", [](ScriptLine&) {
    // The report is made when the step runs. RunFrames records a frame before it advances the
    // script, so the current frame is included.
    return Do([] { PrintLine(ScriptRunner::Current().FrameTimings().Report()); });
});

const StepDefinition allowStep("allow", [](ScriptLine& line) {
    RequireWord(line, "error");
    std::string part = line.Text("a part of the error");
    if (!line.Accept("so"))
        return Do([part = std::move(part)] { ScriptRunner::Current().Log().Allow(part); });
    // Only those logged until now: a script that has met the error it caused plays on without excusing another.
    RequireWord(line, "far");
    // Position 0 reaches back to the start of the log, and ending the allowance at once closes it
    // to later entries.
    return Do([part = std::move(part)] {
        LogRecord& log = ScriptRunner::Current().Log();
        log.EndAllowance(log.AllowFrom(part, 0));
    });
});

const StepDefinition clearStep("clear", [](ScriptLine& line) {
    RequireWord(line, "log");
    return Do([] { ScriptRunner::Current().Log().Clear(); });
});

const ConditionDefinition quitCondition("quit", [](ScriptLine&) { return GameHasEnded; });

const ConditionDefinition sceneCondition("scene", [](ScriptLine& line) {
    return [name = line.WordOrText("a scene's name")] { return Scenes::ActiveName() == name; };
});

const ConditionDefinition objectCondition("object", [](ScriptLine& line) {
    return [path = line.WordOrText("an object's path")] { return !ActiveObjectsAt(path).empty(); };
});

const ConditionDefinition logCondition("log", [](ScriptLine& line) {
    // The position belongs to this one condition and is kept between its calls, starting at 0. The
    // closure is mutable so that Find may change it.
    return [part = line.Text("a part of the entry"), position = size_t(0)]() mutable {
        return ScriptRunner::Current().Log().Find(part, position);
    };
});

} // namespace

} // namespace app
