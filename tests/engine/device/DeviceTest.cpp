#include "engine/device/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/device/Browser.h"
#include "engine/device/Config.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace engine {
namespace {

struct DeviceFacts : testing::Test {
    ~DeviceFacts() override { Config::Clear(); }
};

TEST_F(DeviceFacts, AreRealUntilOverridden)
{
    EXPECT_GT(Device::MemoryMegabytes(), 100);
    EXPECT_GT(Device::ProcessorMegahertz(), 100);
    EXPECT_THAT(Device::OperatingSystem(), testing::ContainsRegex("API-[3-9][0-9]"));
    EXPECT_FALSE(Device::SupportsTouch() || Device::IsDevelopmentBuild());
    EXPECT_EQ(Device::UniqueId(), Device::UniqueId());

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
        EXPECT_THROW((Config::Assign(setting), Device::CheckSettings()), ConfigError) << setting;
        Config::Clear();
    }
}

TEST_F(DeviceFacts, TheBrowserGetsOneArgumentAndTheLogNoQuery)
{
    const TemporaryFolder folder;
    const auto program = folder.Path() / "browser";
    Files::Write(program, "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    Config::Set("browser", program.string());
    std::string log;
    const LogListener listener([&](const LogEntry& entry) { log += entry.text; });

    const std::string address = "https://example.com/a b;$(id)?token=secret";
    EXPECT_TRUE(Browser::Open(address));
    EXPECT_FALSE(Browser::Open("file:///etc/passwd?token=secret"));
    Config::Set("headless", "true");
    EXPECT_TRUE(Browser::Open("http://example.com/"));
    while (wait(nullptr) > 0) {
    }

    EXPECT_EQ(Files::Read(folder.Path() / "browser.log"), address + "|");
    EXPECT_THAT(Browser::Opened(), testing::ElementsAre(address, "http://example.com/"));
    EXPECT_THAT(log, testing::HasSubstr("https://example.com/a"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret")));
}

} // namespace
} // namespace engine
