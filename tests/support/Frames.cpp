#include "support/Frames.h"
#include "support/TestsMoment.h"

#include "engine/base/Files.h"
#include "engine/base/Numbers.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <ranges>
#include <thread>

using namespace engine;

namespace {

class EngineEnvironment : public testing::Environment {
    void SetUp() override
    {
        Time::SetFixedStep(true);
        Time::StartUtcAt(TestsMoment().UnixMilliseconds());
        Folders::AddContentRoot("tests/content");
    }

    void TearDown() override { FrameLoop::Shutdown(); }
};

const auto* const environment = testing::AddGlobalTestEnvironment(new EngineEnvironment);

/// Ends each test as its own process would end, so that a test that runs after another in the same process meets none
/// of its objects, services, settings, content roots or files.
class ProgramReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { contentRoots = Folders::ContentRoots(); }

    void OnTestEnd(const testing::TestInfo&) override
    {
        ResetProgram();
        // A process starts without settings and with an empty data folder of its own.
        Config::Clear();
        Folders::CloseData();
        for (const std::filesystem::path& entry : Files::List(Folders::Data()))
            Files::Remove(entry);
        Preferences::Reload();
        RestoreContentRoots();
    }

    void RestoreContentRoots() const
    {
        for (const std::filesystem::path& root : std::vector(Folders::ContentRoots()))
            Folders::RemoveContentRoot(root);
        // Each goes in front of the others.
        for (const std::filesystem::path& root : std::views::reverse(contentRoots))
            Folders::AddContentRoot(root);
    }

    std::vector<std::filesystem::path> contentRoots;
};

const bool resetsAfterEachTest = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ProgramReset);
    return true;
}();

} // namespace

void RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        FrameLoop::RunFrame();
}

void RunSeconds(float seconds)
{
    RunFrames(RoundToInt(seconds / Time::FIXED_FRAME));
}

bool RunUntil(const std::function<bool()>& condition, float mostSeconds)
{
    // A fixed step doesn't wait for the wall clock, so a minute of frames passes in some 40 ms, and on a busy machine
    // a server's thread may not answer in that time. Past the first second of frames each frame leaves the other
    // threads a moment: what only the game decides comes out the same, and a reply on its way has time to arrive.
    const int framesAtFullSpeed = RoundToInt(1 / Time::FIXED_FRAME);
    for (int left = RoundToInt(mostSeconds / Time::FIXED_FRAME), run = 0; !condition(); --left, ++run) {
        if (left == 0)
            return false;
        if (run >= framesAtFullSpeed)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        FrameLoop::RunFrame();
    }
    return true;
}

int CapturedLog::Count(std::string_view fragment) const
{
    const std::lock_guard lock(mutex);
    const auto matches = [&](const LogEntry& entry) { return entry.text.find(fragment) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(entries, matches));
}

std::string CapturedLog::Text() const
{
    const std::lock_guard lock(mutex);
    std::string text;
    for (const LogEntry& entry : entries)
        text += entry.text + '\n';
    return text;
}

std::vector<std::string> CapturedLog::Errors() const
{
    const std::lock_guard lock(mutex);
    std::vector<std::string> errors;
    for (const LogEntry& entry : entries) {
        if (entry.level >= LogLevel::Error)
            errors.push_back(entry.text);
    }
    return errors;
}

std::vector<LogEntry> CapturedLog::Entries() const
{
    const std::lock_guard lock(mutex);
    return entries;
}

void CapturedLog::Clear()
{
    const std::lock_guard lock(mutex);
    entries.clear();
}
