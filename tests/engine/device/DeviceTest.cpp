/*
 * Checks the facts reported about the device, real and overridden, and how addresses are handed to
 * an external browser program. Settings in Config outlive a test, so the fixture clears them
 * afterwards. The browser tests put a small shell script or a missing path in the "browser"
 * setting, which shows the exact arguments passed or provokes a failure. Failures of the program
 * arrive later, through Workers::DeliverResults.
 */
#include "engine/device/Device.h"
#include "engine/async/Worker.h"
#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/device/Browser.h"
#include "engine/device/Config.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

struct DeviceFacts : testing::Test {
    ~DeviceFacts() override { Config::Clear(); }
};

TEST_F(DeviceFacts, AreRealUntilOverridden)
{
    // The real values differ between machines, so these limits only rule out nonsense such as
    // zero.
    EXPECT_GT(Device::MemoryMegabytes(), 100);
    EXPECT_GT(Device::ProcessorMegahertz(), 100);
    EXPECT_THAT(Device::OperatingSystem(), testing::ContainsRegex("API-[3-9][0-9]"));
    EXPECT_FALSE(Device::SupportsTouch() || Device::IsDevelopmentBuild());
    // Asked twice, because the id must not change from call to call.
    EXPECT_EQ(Device::UniqueId(), Device::UniqueId());

    // One short setting can decide several facts: the phone brings touch and Android, and "ru"
    // brings the locale, the three-letter code and the name. The model shows that only the first
    // equals sign splits a setting, which leaves "a=b" as the value.
    for (const char* setting :
         {"device=phone", "device.memory=512", "device.reachability=mobiledata", "language=ru", "device.model=a=b"})
        Config::Assign(setting);
    EXPECT_TRUE(Device::SupportsTouch());
    EXPECT_EQ(Device::Platform(), DevicePlatform::Android);
    EXPECT_EQ(Device::MemoryMegabytes(), 512);
    EXPECT_EQ(Device::NetworkReachability(), Reachability::MobileData);
    EXPECT_EQ(Device::Model(), "a=b");
    EXPECT_EQ(Device::Locale(), "ru-RU");
    EXPECT_EQ(Device::ThreeLetterLanguageCode(), "rus");
    EXPECT_EQ(Device::LanguageName(), "Russian");
}

TEST_F(DeviceFacts, MalformedSettingsAreRefused)
{
    for (const char* setting : {"device", "=1", "device=tablet", "device.memory=lots", "device.platform=iOS",
                                "device.tilt=1,2", "development=maybe"}) {
        // Some settings may be refused when assigned and others only by the check; the comma
        // expression accepts either.
        EXPECT_THROW((Config::Assign(setting), Device::CheckSettings()), ConfigError) << setting;
        // A bad value that was stored would otherwise make the check fail for the next setting as
        // well.
        Config::Clear();
    }
}

TEST_F(DeviceFacts, TheBrowserGetsOneArgumentAndTheLogNoQuery)
{
    const TemporaryFolder folder;
    const auto program = folder.Path() / "browser";
    // The script writes each argument followed by a bar to a log beside itself. One bar at the
    // very end therefore proves that the space, the semicolon and the $(id) arrived unchanged in a
    // single argument.
    Files::Write(program, "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    Config::Set("browser", program.string());
    std::string log;
    const LogListener listener([&](const LogEntry& entry) { log += entry.text; });

    const std::string address = "https://example.com/a b;$(id)?token=secret";
    EXPECT_TRUE(Browser::Open(address));
    // This address is turned down, and its token has to stay out of the log too.
    EXPECT_FALSE(Browser::Open("file:///etc/passwd?token=secret"));
    // With this setting Open succeeds and records the address but starts no program, so the
    // script's log still holds just the first one.
    Config::Set("headless", "true");
    EXPECT_TRUE(Browser::Open("http://example.com/"));
    // Waits until no child process is left, because the script must have finished before its log
    // is read.
    while (wait(nullptr) > 0) {
    }

    EXPECT_EQ(Files::Read(folder.Path() / "browser.log"), address + "|");
    EXPECT_THAT(Browser::Opened(), testing::ElementsAre(address, "http://example.com/"));
    EXPECT_THAT(log, testing::HasSubstr("https://example.com/a"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(DeviceFacts, ABrowserThatCannotShowThePageIsToldWithTheAddressButNoToken)
{
    const TemporaryFolder folder;
    const auto givesUp = folder.Path() / "gives-up";
    Files::Write(givesUp, "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(givesUp, std::filesystem::perms::owner_all);
    // A program that cannot start makes Open return false, while one that starts and exits with 3
    // makes it return true. Both have to end in a failure report.
    const struct {
        const char* why;
        std::string program;
        bool started;
    } cases[] = {
        {"no such program", (folder.Path() / "absent").string(), false},
        {"the program gives up, as xdg-open does without a browser", givesUp.string(), true},
    };
    for (const auto& [why, program, started] : cases) {
        Config::Set("browser", program);
        std::vector<std::string> failed;
        Browser::OnFailure([&](const std::string& address) { failed.push_back(address); });
        EXPECT_EQ(Browser::Open("https://example.com/eula?token=secret"), started) << why;
        EXPECT_EQ(Browser::OpenStorePage("market://details?id=com.example"), started) << why;
        // The program's end is seen on a later frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (failed.size() < 2 && std::chrono::steady_clock::now() < deadline) {
            Workers::DeliverResults();
            std::this_thread::yield();
        }
        // The two programs may end in either order. The web address is reported without its query,
        // while the store address keeps the id it depends on.
        EXPECT_THAT(failed,
                    testing::UnorderedElementsAre("https://example.com/eula", "market://details?id=com.example"))
            << why;
        // The handler refers to a list that ends with this round, so it must be removed first.
        Browser::OnFailure(nullptr);
    }
}

} // namespace
} // namespace engine
