/*
 * Plays the steps of a script in order and decides whether it passed. Advance goes as far as it
 * can; a step that returns false stays at the front of the queue and is called again next time.
 * The first failure is final: it prints a report, and no later step runs. Conclude gives the
 * verdict once the game has ended.
 */
#include "app/script/ScriptRunner.h"

#include "app/StopSignals.h"
#include "app/script/SceneTree.h"

#include <cstdio>

#include <fmt/format.h>

namespace app {

namespace {

constexpr size_t LOG_LINES_AT_FAILURE = 20;
constexpr int INPUT_WAIT_MILLISECONDS = 100;

// Set by the constructor and cleared by the destructor, so only one runner should exist at a time.
ScriptRunner* current = nullptr;

std::string Indented(const std::vector<engine::LogEntry>& entries)
{
    std::string lines;
    for (const auto& [level, text, source] : entries)
        lines += source.empty() ? fmt::format("  {}\n", text) : fmt::format("  {} ({})\n", text, source);
    return lines;
}

} // namespace

ScriptRunner::ScriptRunner(const std::string& source, bool holdFrames) : reader(source), holdFrames(holdFrames)
{
    current = this;
}

ScriptRunner::~ScriptRunner()
{
    current = nullptr;
}

ScriptRunner& ScriptRunner::Current()
{
    if (!current)
        throw std::logic_error("No script is playing");
    return *current;
}

bool ScriptRunner::Advance()
{
    while (PlayReadSteps() && reader.MayGrow() && !StopSignals::Received()) {
        // With frames held, this loops in short waits until a step arrives, the input closes or a
        // stop signal comes. Otherwise it takes what is there and lets the game go on.
        reader.ReadInput(holdFrames ? INPUT_WAIT_MILLISECONDS : 0);
        if (!holdFrames && !reader.Current())
            break;
    }
    return !failed && (reader.Current() || reader.MayGrow());
}

bool ScriptRunner::Conclude()
{
    gameEnded = true;
    // PlayReadSteps also returns false after a failure, so testing `failed` avoids a second
    // report.
    if (!PlayReadSteps() && !failed)
        Fail(*reader.Current(), "the game ended first");

    // Such errors fail the run even if all its steps held.
    const auto errors = log.ForbiddenErrors();
    if (!errors.empty())
        std::fputs(fmt::format("FAILED: errors that the script does not allow:\n{}", Indented(errors)).c_str(), stderr);
    return !failed && errors.empty();
}

/// Whether all the steps that have been read are done.
bool ScriptRunner::PlayReadSteps()
{
    // Fail leaves its entry in the queue, so without the test of `failed` the same step would run
    // again.
    while (ScriptEntry* entry = failed ? nullptr : reader.Current()) {
        try {
            if (!entry->step())
                return false;
            reader.Next();
        } catch (const std::exception& error) {
            Fail(*entry, error.what());
        }
    }
    return !failed;
}

void ScriptRunner::Fail(const ScriptEntry& entry, std::string_view reason)
{
    failed = true;
    // The verdict comes last, where a long tree cannot push it out of sight.
    const std::string report = fmt::format("The tree:\n{}The end of the log:\n{}FAILED: {}: {}: {}\n", DescribeTree(),
                                           Indented(log.Last(LOG_LINES_AT_FAILURE)), entry.place, entry.text, reason);
    std::fputs(report.c_str(), stderr);
}

void PrintLine(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    if (!line.ends_with('\n'))
        std::fputc('\n', stdout);
    // Flushed at once, so that a program reading through a pipe need not wait for a full buffer.
    std::fflush(stdout);
}

} // namespace app
