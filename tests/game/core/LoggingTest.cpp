/*
 * Checks what the log calls leave behind: crash report files for errors, and plain entries for the
 * numbered debug channels. The crash tests share a helper that installs the reporter into a new
 * container, logs two errors and lists the report folder, so whatever a test changes in Config
 * must be set before it calls the helper. The debug test reads the captured log instead.
 */
#include "engine/base/Files.h"
#include "engine/content/Resources.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"
#include "engine/inject/Container.h"
#include "engine/inject/InstallerList.h"
#include "engine/value/Json.h"
#include "game/core/logging/DT.h"
#include "game/core/logging/Log.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::filesystem::path> ReportsAfterTwoErrors()
{
    Container container;
    Resources::Load<SettingsInstaller>("Installers/SentryInstaller")->Install(container);
    container.Start();
    Log::Error("ordinary");
    // The second argument marks the error for release; the ordinary error above it must leave no
    // file.
    Log::Error("for release", true);
    return Files::List(Folders::Data() / "crash_reports");
}

TEST(CrashReports, OnlyAnErrorForReleaseLeavesOne)
{
    const auto reports = ReportsAfterTwoErrors();
    ASSERT_EQ(reports.size(), 1u);
    const Value report = *Json::Parse(Files::Read(reports[0]));
    EXPECT_EQ(report["message"], "for release");
    EXPECT_EQ(report["serverName"], "Unknown");
    EXPECT_EQ(report["tags"]["store"], "RuStore");
    EXPECT_TRUE(report["tags"].Has("game.scene"));
    EXPECT_FALSE(report.Has("user"));
}

TEST(CrashReports, AnEmptyAddressSwitchesThemOff)
{
    const CapturedLog log;
    // Has to come before the helper, whose container installs the reporter and starts it.
    Config::Set("crash.dsn", "");
    EXPECT_TRUE(ReportsAfterTwoErrors().empty());
    EXPECT_EQ(log.Count("Dsn is empty!"), 1);
}

TEST(DebugChannels, WriteOnlyWhenSwitchedOn)
{
    const CapturedLog log;
    DT1::Log("filtered");
    DT3::LogColored("{0} apples", "red", 3);
    // Clearing the switch does not stop LogError, whose text still appears below, carrying an
    // [ERROR] prefix but the level Warning.
    DT::debugsEnabled[0] = false;
    DT1::LogError("no {0}", "filter");

    const std::vector<LogEntry> entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "<color=red>3 apples</color>");
    EXPECT_EQ(entries[1].text, "[ERROR] no filter");
    EXPECT_EQ(entries[1].level, LogLevel::Warning);
}

} // namespace
