/*
 * Checks how a device's memory and processor speed bound the graphics quality, how a peer's
 * settings text is parsed, and that submitted settings outlast a restart. The first two are plain
 * calls. The last plays scripts in child programs that share one data folder, so each run depends
 * on what the runs before it stored.
 */
#include "game/server/settings/Settings.h"

#include "engine/device/Folders.h"
#include "game/server/settings/DeviceClass.h"
#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(Settings, TheWeakerOfMemoryAndProcessorLimitsTheQuality)
{
    // Limits belong to the weaker side: 1600 MHz gives 1 and 1601 gives 2, 6144 MB gives 3 and
    // 6145 gives 4. The lower of the two ratings wins, so 8192 MB with 1400 MHz still starts at 0.
    const struct {
        DeviceClass device;
        int optimal, highest;
    } cases[] = {{{2048, 3000}, 0, 1},
                 {{8192, 1400}, 0, 1},
                 {{8192, 1600}, 1, 1},
                 {{3073, 1601}, 2, 3},
                 {{4097, 1800}, 2, 3},
                 {{6144, 2400}, 3, 4},
                 {{8192, 2000}, 3, 4},
                 {{6145, 2001}, 4, 4},
                 // Drawn by the processor, it starts at the lowest, but the player may still choose any.
                 {{6145, 2001, true}, 0, 4},
                 {{3073, 1601, true}, 0, 3}};
    for (const auto& [device, optimal, highest] : cases)
        EXPECT_EQ(std::pair(device.OptimalLevel(), device.HighestAllowedLevel()), std::pair(optimal, highest))
            << device.megabytes << " MB, " << device.megahertz << " MHz";
}

TEST(Settings, APeerHidesHisFlagOnlyWithTheExactWord)
{
    EXPECT_TRUE(TransferableSettings::Parse("Ann, True")->hidesFlag);
    EXPECT_FALSE(TransferableSettings::Parse("Ann, true")->hidesFlag);
    // Without the second part nothing is parsed at all, whereas "true" in lower case parses and
    // leaves the flag shown.
    EXPECT_FALSE(TransferableSettings::Parse("Ann"));
}

TEST(Settings, WhatWasSubmittedSurvivesRestarts)
{
    const ::TemporaryFolder data;
    const std::string scripts = (Folders::Project() / "tests/play/settings").string();
    bool isFirstLaunch = true;
    const auto play = [&](int megabytes, std::string_view script) {
        ChildProgram game("lumbrook-stage", {"--headless", "--fixed-step",
                                             "--script",   "-",
                                             "--language", "en",
                                             "--data-dir", data.Path(),
                                             "--options",  scripts + "/veteran.json",
                                             "--set",      "context=ProjectContext",
                                             "--set",      "scene=LoadingScene",
                                             "--set",      "device.processor_frequency=2400",
                                             "--set",      "device.graphics_name=Graphics card",
                                             "--set",      fmt::format("device.memory={}", megabytes)});
        // The exchange yields true once, so the first run goes through the script that leads to
        // the hangar, and later runs wait for a log line instead.
        game.Send(std::exchange(isFirstLaunch, false) ? "include " + scripts + "/../parts/hangar.play"
                                                      : "wait log \"WarmupShadersAsync finished\" within 60");
        game.Send(script);
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    };
    play(8192, R"(wait status "quality 4, music 0.20"
                  tap btnSettings
                  tap lblLanguagePrev
                  tap Music/Slider
                  tap btnGraphics
                  tap Levels/High
                  tap Settings/Wrapper/btnSubmit
                  sleep 1)");
    // The quality and music set before are back, and the Russian title shows that the chosen
    // language outranks the "en" on the command line.
    play(8192, R"(wait status "Veteran, 15 gold, quality 3, music 0.25"
                  tap btnSettings
                  wait text "Настройки")");
    // With 3072 MB, one below the 3073 row of the table above, the highest level is 1, so the
    // saved 3 is lowered.
    play(3072, R"(wait status "quality 1"
                  expect log "User's saved quality 3 exceeds platform limit 1"
                  tap btnSettings
                  tap btnGraphics
                  expect no tappable Levels/Normal)");

    const auto start = [&](std::string_view script) {
        ChildProgram game("lumbrook", {"--headless", "--fixed-step", "--script", "-", "--data-dir", data.Path()});
        game.Send(script);
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    };
    // Asking for another server takes effect at the next start, which shows the list. The start
    // after that must reach Asia without a tap.
    play(3072, "tap btnSettings\ntap btnChooseServer");
    start("wait tappable Server_Asia/Button\ntap Server_Asia/Button\nwait log \"Server choosed: Asia\"");
    start("wait log \"Server choosed: Asia\"");
}

} // namespace
