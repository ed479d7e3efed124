/*
 * Pins down how loosely typed JSON turns into typed values, through the path-based JsonPrefs and
 * through the Extract functions that work on a parsed record. JsonPrefs answers a failed
 * conversion with the caller's default, while Extract returns false, leaves the output variable
 * alone and may log the reason. One test swaps the process-wide locales and the player's culture
 * to show that parsing and writing ignore them, and has to put them back for the tests that
 * follow.
 */
#include "engine/value/Json.h"
#include "game/Engine.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/tools/MiscTools.h"
#include "game/startup/GameData.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

namespace {

TEST(JsonPrefs, ConvertsWhatItCanAndGivesTheDefaultOtherwise)
{
    // Differs from the numbers in the table, so a result of 77 can only be the default.
    constexpr int FALLBACK = 77;
    // Each row gives one JSON value and what each reader makes of it. The readers disagree on
    // purpose: 4294967296 is 2^32, too big for an int but fine for float and double, and the
    // string "1.0" is refused as an int yet read as 1 by the other two. A comma inside a number is
    // skipped, so "1,5" reads as 15.
    const struct {
        const char* json;
        bool flag;
        int integer;
        float single;
        double precise;
        const char* text;
    } cases[] = {
        {"2.5", true, 2, 2.5f, 2.5, "2.5"},
        {"0", false, 0, 0, 0, "0"},
        {"null", false, 0, 0, 0, ""},
        {"false", false, 0, 0, 0, "False"},
        {"4294967296", true, FALLBACK, 4294967296.f, 4294967296., "4294967296"},
        {R"(" FALSE ")", false, FALLBACK, FALLBACK, FALLBACK, " FALSE "},
        {R"("1.0")", true, FALLBACK, 1, 1, "1.0"},
        {R"("1,5")", true, FALLBACK, 15, 15, "1,5"},
        {R"(",5")", true, FALLBACK, FALLBACK, 0.5, ",5"},
        {"[1]", true, FALLBACK, FALLBACK, FALLBACK, "default"},
    };
    for (const auto& [json, flag, integer, single, precise, text] : cases) {
        // The value sits at index 1 behind a filler 0, so the path a/1 also covers array indexing,
        // and a/2 is just past the end.
        const JsonPrefs prefs = JsonPrefs::FromJson(fmt::format(R"({{"a": [0, {}]}})", json));
        EXPECT_EQ(prefs.ValueBool("a/1", true), flag) << json;
        // The doubled and trailing slashes must make no difference to the path.
        EXPECT_EQ(prefs.ValueInt("a//1/", FALLBACK), integer) << json;
        EXPECT_EQ(prefs.ValueFloat("a/1", FALLBACK), single) << json;
        EXPECT_EQ(prefs.ValueDouble("a/1", FALLBACK), precise) << json;
        EXPECT_EQ(prefs.ValueString("a/1", "default"), text) << json;
        EXPECT_FALSE(prefs.Contains("a/2")) << json;
    }
}

TEST(JsonPrefs, GroupsCloseOnePartAtATime)
{
    JsonPrefs prefs =
        JsonPrefs::FromJson(R"({"a": {"n": 1, "b": {"currency": "GOLD", "value": 5}, "c": {"currency": "x"}}})");
    // Opens two levels with one call, the second of which does not exist; reading inside it gives
    // defaults.
    prefs.BeginGroup("a/missing");
    EXPECT_EQ(prefs.ValueInt("n", -1), -1);
    // Closes just "missing" and leaves the group "a" open, which is why the names below are
    // relative to "a".
    prefs.EndGroup();
    EXPECT_EQ(prefs.ChildKeys(), std::vector<std::string>{"n"});
    EXPECT_EQ(prefs.ChildGroups(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(prefs.ValuePrice("b"), Price(5, PriceCurrency::Gold));
    // A plain number is no price and gives nullopt, but an object with an unknown currency throws.
    EXPECT_EQ(prefs.ValuePrice("n"), std::nullopt);
    EXPECT_THROW(prefs.ValuePrice("c"), std::invalid_argument);
}

TEST(JsonPrefs, TextThatIsNotJsonIsLoggedAndReadsAsDefaults)
{
    const CapturedLog log;
    EXPECT_EQ(JsonPrefs::FromJson("{oops").ValueInt("a", 3), 3);
    // Bad text logs twice, first the parser's error and then the rejected text itself, and the
    // object stays usable.
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Errors()[0].starts_with("JsonPrefs: Can't deserialize JSON data, error: "));
    EXPECT_EQ(log.Errors()[1], "JsonPrefs: Deserialized data is null, {oops");
}

TEST(JsonPrefs, NumbersReadTheSameUnderARussianSystemLocale)
{
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return ' '; }
    };
    // The locale takes ownership of the facet, so the bare new is not a leak. A locale built this
    // way has no name, so the C library's locale needs its own setlocale call below.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    const Culture playersCulture = std::exchange(GameData::cultureInfo, Culture::Named("ru-RU"));
    std::setlocale(LC_ALL, "ru_RU.UTF-8"); // where the machine has it

    const JsonPrefs prefs = JsonPrefs::FromJson(R"({"f": 1.5, "t": " 2.25 ", "g": "1,5", "big": 1234567})");
    EXPECT_EQ(prefs.ValueDouble("f"), 1.5);
    EXPECT_EQ(prefs.ValueFloat("t"), 2.25f);
    // Under the Russian culture a comma would be the decimal sign and give 1.5; 15 shows that the
    // culture was not consulted.
    EXPECT_EQ(prefs.ValueDouble("g"), 15);
    EXPECT_EQ(prefs.ValueString("f"), "1.5");
    EXPECT_EQ(prefs.ToString(), R"({"f":1.5,"t":" 2.25 ","g":"1,5","big":1234567})");
    EXPECT_NE(MiscTools::GetCultureSpecificFormatOfNumber(1234567), "1,234,567") << "the player still reads Russian";

    // The checks above are EXPECT ones, which carry on after a failure, so this clean-up is still
    // reached. An ASSERT there would leak the Russian settings into later tests.
    std::setlocale(LC_ALL, "C");
    GameData::cultureInfo = playersCulture;
    std::locale::global(before);
}

TEST(Extract, LeavesTheOutputAndReportsOnlyWhatIsNecessary)
{
    using namespace CollectionExtensions;
    const CapturedLog log;
    const Value record =
        *Json::Parse(R"({"level": "12.5", "count": "12", "none": null, "currency": "gold", "odd": "x"})");

    int number = 1;
    // The calls are chained with ||, so the later ones run only because the earlier ones return
    // false. The last argument of the third silences its log entry, which leaves two errors for
    // the check at the end.
    EXPECT_FALSE(Extract(record, "level", number) || Extract(record, "gone", number) ||
                 Extract(record, "none", number, false));
    EXPECT_EQ(number, 1);
    EXPECT_EQ(ExtractOrDefault(record, "count", 0), 12);
    // A null that is present reads as an empty text, not as the default.
    EXPECT_EQ(ExtractOrDefault(record, "none", "default"), "");

    PriceCurrency currency = PriceCurrency::Silver;
    EXPECT_TRUE(Extract(record, "currency", currency) && !Extract(record, "odd", currency));
    EXPECT_EQ(currency, PriceCurrency::Gold);

    const std::vector<LogEntry> entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "[ERROR] Dictionary parsing error. Value with key 'level' is String, Int32 expected.");
    EXPECT_EQ(entries[1].text, "[ERROR] Dictionary parsing error. No value with key 'gone'");
}

} // namespace
