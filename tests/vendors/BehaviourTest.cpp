/*
 * Checks how Behaviour turns configuration text into a word, a number of seconds or a code, and
 * what it refuses. The tests set a key through Config, read it with Behaviour::Of and compare the
 * parts. Config is shared by the whole process, so values have to be cleared between tests, and in
 * some loops between cases. The last test compares the list of settings with the tables in the
 * documentation.
 */
#include "vendors/Behaviour.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

using namespace engine;
using testing::AnyOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using vendors::Behaviour;

namespace {

class Behaviours : public testing::Test {
protected:
    // Runs after a failed test too, so a value set by one test does not reach the next.
    void TearDown() override { Config::Clear(); }
};

TEST_F(Behaviours, ASettingGivesItsWordSecondsOrCode)
{
    // An empty value stands for the setting's default, which may be a word such as "panel", a
    // time, or nothing. A number fills only `seconds`, and "fail:5" is split into the word "fail"
    // and the code 5.
    const struct {
        const char* key;
        const char* value;
        const char* word;
        double seconds;
        // Empty where no code was given, which differs from a code of 0.
        std::optional<int> code;
    } cases[] = {
        {"push.register", "fail", "fail", 0, {}}, {"push.register", "2.5", "", 2.5, {}},
        {"push.register", "", "", 0, {}},         {"ads.load", "", "", 1, {}}, // its default is a second
        {"vk.login", "fail:5", "fail", 0, 5},     {"vk.login", "cancel", "cancel", 0, {}},
        {"store.answer", "", "panel", 0, {}},     {"game_services.local_user", "", "true", 0, {}},
        {"social.page", "", "", 0, {}},           {"ok.token_lifetime", "60", "", 60, {}},
    };
    for (const auto& [key, value, word, seconds, code] : cases) {
        Config::Set(key, value);
        const Behaviour behaviour = Behaviour::Of(key);
        EXPECT_EQ(behaviour.word, word) << key << "=" << value;
        EXPECT_EQ(behaviour.seconds, seconds) << key << "=" << value;
        EXPECT_EQ(behaviour.code, code) << key << "=" << value;
    }
}

TEST_F(Behaviours, ALifetimeGoesOnInWholeSecondsThatFitTheForm)
{
    // The fraction is dropped, not rounded: 60.7 gives 60.
    Config::Set("vk.token_lifetime", "60.7");
    EXPECT_EQ(Behaviour::Of("vk.token_lifetime").WholeSeconds(), 60);
    // 1e300 is finite and therefore accepted, but far outside any integer type, and converting
    // such a double is undefined in C++. The result is expected to stop at a thousand million.
    Config::Set("vk.token_lifetime", "1e300");
    EXPECT_EQ(Behaviour::Of("vk.token_lifetime").WholeSeconds(), 1'000'000'000);
}

TEST_F(Behaviours, AValueThatNoSettingTakesIsRefused)
{
    // What is valid depends on the key: push.register takes a bare "fail", while vk.login needs a
    // whole number after it. Case counts, and so does anything left over after a number, as in
    // "1s".
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"push.register", "-1"},       {"push.register", "inf"},      {"ads.show", "1s"},      {"vk.login", "fail"},
        {"vk.login", "fail:"},         {"vk.login", "fail:x"},        {"ok.start", "2"},       {"ok.login", "fail"},
        {"ads.consent_region", "yes"}, {"vk.token_lifetime", "long"}, {"store.answer", "Pay"}, {"social.page", "vkk"},
    };
    for (const auto& [key, value] : cases) {
        Config::Set(key, value);
        EXPECT_THROW(Behaviour::Of(key), ConfigError) << key << "=" << value;
        Config::Clear();
    }
}

TEST_F(Behaviours, TheStartStopsAtAMisspeltSettingOfAnyService)
{
    // With nothing set, every default has to pass the check.
    EXPECT_NO_THROW(Behaviour::CheckAll());
    for (const Behaviour::Setting& setting : Behaviour::Settings()) {
        Config::Set(setting.key, "fial");
        // A plain string as the matcher compares the whole message, so the key, the accepted
        // values and the wrong word must all appear exactly as written here.
        EXPECT_THAT(
            [] { Behaviour::CheckAll(); },
            ThrowsMessage<ConfigError>(fmt::format("{} is {}, not \"fial\"", setting.key, Behaviour::Takes(setting))));
        // CheckAll looks at every setting, so a misspelling left from this round could be reported
        // in the next one instead of the key under test.
        Config::Clear();
    }
}

TEST_F(Behaviours, AServiceAsksOnlyForAWordThatItsSettingTakes)
{
    // The code is no part of the word: Is("fail") holds for "fail:5", while asking for "fail:5"
    // itself throws.
    Config::Set("vk.login", "fail:5");
    const Behaviour login = Behaviour::Of("vk.login");
    EXPECT_TRUE(login.Is("fail"));
    EXPECT_FALSE(login.Is("cancel"));
    // Never given, and so never true: a misspelt or another setting's word is a fault of the service's code.
    for (const char* word : {"fial", "fail:5", "fail:CODE", "pay", ""})
        EXPECT_THAT([&] { (void)login.Is(word); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(fmt::format("never \"{}\"", word))))
            << word;
    // A setting that takes a lifetime has no word "silent", so the question itself is refused.
    EXPECT_THROW((void)Behaviour::Of("vk.token_lifetime").Is("silent"), std::invalid_argument);
}

TEST_F(Behaviours, TheDocumentedSettingsAreTheReadOnes)
{
    std::vector<std::string> rows;
    // Only table rows matter, and these begin with a bar and a space.
    for (const std::string& line : Text::Split(Files::Read(Folders::Project() / "docs/architecture.md"), '\n'))
        if (line.starts_with("| "))
            rows.push_back(line);
    for (const Behaviour::Setting& setting : Behaviour::Settings()) {
        const auto row = std::ranges::find_if(rows, [&](const std::string& line) {
            // The closing backtick is left out on purpose, so that a row may write the key alone
            // or together with a value, as in `key=word`.
            return line.find(fmt::format("`{}", setting.key)) != std::string::npos;
        });
        // This has to be an ASSERT, because the lines below dereference the row.
        ASSERT_NE(row, rows.end()) << setting.key << " is in no table of docs/architecture.md";
        // A word may stand alone between backticks or close a `key=word` example. Both forms end
        // in a backtick, so a longer word that merely starts the same does not count.
        for (const std::string_view word : setting.words)
            EXPECT_THAT(*row, AnyOf(HasSubstr(fmt::format("`{}`", word)), HasSubstr(fmt::format("={}`", word))))
                << setting.key << " takes " << word << ", which its row does not say";
        if (setting.takesSeconds)
            EXPECT_THAT(*row, HasSubstr("seconds")) << setting.key;
    }
}

} // namespace
