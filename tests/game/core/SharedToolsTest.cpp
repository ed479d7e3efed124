/*
 * Fixes the exact results of the small shared helpers: rounding, input shaping, angles, weighted
 * random picks, dates and countdowns, text formatting, enum parsing, ordered containers and byte
 * serialisation. Much of it records edge cases that game code may rely on, such as ties, zero
 * steps, empty input and NaN. Helpers with similar names often differ in how they report failure,
 * so the tests set them side by side. The random, time zone and language tests change process-wide
 * state before they check anything.
 */
#include "engine/base/Format.h"
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "game/core/extensions/ArrayExtensions.h"
#include "game/core/extensions/ExtensionMethods.h"
#include "game/core/extensions/TextExtensions.h"
#include "game/core/extensions/Vector3Extensions.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/core/tools/HelpTools.h"
#include "game/core/tools/MiscToolsCommon.h"
#include "game/core/tools/SafeLinq.h"
#include "game/ui/localisation/Localizer.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

// The names after battleTutorial count up from 1, so Debug2 is 4, while 0 has no name. The mixed
// capitals and the digit are there for the word splitting tested below.
NAMED_ENUM(Sample, Unknown = -1, battleTutorial = 1, ApplicationPaused, IRCMRoF, Debug2);

TEST(SharedTools, RoundsToAStep)
{
    // Ties go down, so 25 by 10 gives 20 while 26 gives 30, and -17 goes to -10, towards zero.
    // With alwaysDown an exact multiple may drop a whole step, as 40 by 20 gives 20, or stay, as
    // 15 by 5 does. A step of 0 gives 0 instead of dividing by it.
    const struct {
        int value, step;
        bool alwaysDown;
        int rounded;
    } cases[] = {{25, 10, false, 20}, {26, 10, false, 30}, {-17, 10, false, -10}, {40, 20, true, 20},
                 {59, 20, true, 40},  {14, 5, true, 10},   {15, 5, true, 15},     {7, 0, false, 0}};
    for (const auto& [value, step, alwaysDown, rounded] : cases)
        EXPECT_EQ(MiscToolsCommon::Round(value, step, alwaysDown), rounded) << value << " by " << step;
}

TEST(SharedTools, ShapesInputAndAngles)
{
    // A sensitivity of 0.5 leaves the input as it is, a lower one weakens it and a higher one
    // strengthens a middling input. The sign is kept and zero stays zero.
    const float curve[][3] = {{0.3f, 0.5f, 0.3f},      {0.5f, 0.25f, 0.3125f},     {1, 1, 0.98067188f},
                              {-0.5f, 1, -0.8140052f}, {0.5f, 0.75f, 0.65700257f}, {0, 1, 0}};
    for (const auto& [value, sensitivity, shaped] : curve)
        EXPECT_NEAR(HelpTools::ApplySensitivity(value, sensitivity), shaped, 1e-6);
    // 350 is the same direction as -10, which lies within the limits, so it comes back unchanged
    // and not as -10.
    for (const auto& [angle, clamped] : {std::pair{350, 350}, {90, 30}, {-90, -30}})
        EXPECT_EQ(HelpTools::ClampAngle(angle, -30, 30), clamped);
    // 540 loses one full turn and 181 becomes -179, but -270 is returned as it is.
    for (const auto& [angle, wrapped] : {std::pair{540, 180}, {181, -179}, {-270, -270}})
        EXPECT_EQ(MiscToolsCommon::WrapAngle(angle), wrapped);
    // The height is dropped before scaling: x = 3 and z = 4 have length 5, which gives 0.6 and
    // 0.8.
    EXPECT_TRUE(SamePosition(Vector3Extensions::GetHorizontalIdentity({3, 5, 4}), {0.6f, 0, 0.8f}));
}

TEST(SharedTools, WeightedPicksFollowTheWeightsAndTheSeed)
{
    using namespace MiscToolsCommon;
    std::array<int, 3> wins{};
    for (int i = 0; i < 4000; ++i)
        ++wins.at(GetRandomIndex({0, 3, 1}));
    EXPECT_EQ(wins[0], 0);
    // The weight 3 out of 4 predicts 3000 of 4000 picks. The standard deviation is about 27, so a
    // margin of 150 makes a chance failure very unlikely.
    EXPECT_NEAR(wins[1], 3000, 150);
    EXPECT_EQ(GetRandomIndex({0, 0}), 0);
    // When the weights are all zero this picks the last item, whereas GetRandomIndex above falls
    // back to the first index.
    EXPECT_EQ(GetRandomFromSeveral<int>({0, 0}, {5, 6}, 2), (std::vector{6, 6}));
    EXPECT_EQ(GetRandomFromSeveral<int>({0, 1, 0}, {5, 6, 7}, 2), (std::vector{6, 6}));
    EXPECT_EQ(GetRandomFromSeveral<int>({}, {5}), std::vector{0});
    EXPECT_EQ(CollectionExtensions::GetRandomItemOrDefault(std::vector<int>()), 0);
}

TEST(SharedTools, TheSameSeedGivesTheSamePicksAndShuffles)
{
    using namespace MiscToolsCommon;
    // Reseeds, makes some unrelated engine draws, then returns a shuffle together with weighted
    // picks, so both are compared at once.
    const auto run = [](std::uint64_t seed, int earlierDraws) {
        Random::SetSeed(seed);
        for (int i = 0; i < earlierDraws; ++i)
            Random::Fraction();
        std::vector names{1, 2, 3, 4, 5, 6, 7, 8};
        Shuffle(names);
        return std::pair(names, GetRandomFromSeveral<int>({1, 2, 3}, {10, 20, 30}, 6));
    };
    EXPECT_EQ(run(7, 0), run(7, 0));
    EXPECT_EQ(run(7, 0), run(7, 25)) << "the engine's own draws before the first pick do not count";
    EXPECT_NE(run(7, 0), run(8, 0));
}

TEST(SharedTools, StampsCountFrom1971AndTheClocksFrom1970)
{
    // POSIX offsets count westwards, so -3 here means three hours ahead of UTC.
    setenv("TZ", "<+03>-3", 1);
    EXPECT_EQ(MiscToolsCommon::unixOrigin(), -10800);
    // Half a second before the start of 1971 rounds down to -1, not towards zero.
    EXPECT_EQ(MiscToolsCommon::ConvertToUnixTimestamp({1970, 12, 31, 23, 59, 59, 500}, DateKind::Utc), -1);
    // Stamp 0 is midnight UTC at the start of 1971, shown as local time and therefore 03:00.
    EXPECT_EQ(MiscToolsCommon::TimestampToDate(0), (CalendarTime{1971, 1, 1, 3}));
    EXPECT_EQ(Clock::DateTimeToUnixTimeStamp({1971, 1, 1, 3}, DateKind::Local), Clock::YEAR_SECONDS);
    // Half a day before 1970 still counts as day 0, not -1.
    EXPECT_EQ(DateTimeExtensions::TotalDays({1969, 12, 31, 12}), 0);
}

TEST(SharedTools, CountdownsShowTheTwoLargestUnits)
{
    // The broker is bound before the project starts, and the Localizer is created after both.
    Contexts::Project().Bind<IMessageBrokerGlobal>().FromInstance(std::make_shared<MessageBrokerGlobal>());
    Contexts::StartProject();
    SceneObject::Create("Localizer")->Add<Localizer>();
    Localizer::SetLanguage(LocalizationLanguage::Russian);
    ASSERT_TRUE(RunUntil(Localizer::Loaded));

    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which the two largest units are
    // shown. The trimmed form adds a space before the unit and drops a zero second part, so 3600
    // gives one hour alone. For -5 the minus sign lands on the seconds.
    const std::tuple<int, bool, const char*> cases[] = {
        {90061, false, "1д 1ч"}, {90061, true, "1 д 1 ч"}, {3600, false, "1ч 0м"},
        {3600, true, "1 ч"},     {0, true, "0 м"},         {-5, false, "0м -5с"},
    };
    for (const auto& [seconds, trimmed, text] : cases)
        EXPECT_EQ(Clock::GetTimerString(seconds, trimmed, true), text);
    EXPECT_EQ(Clock::GetFullTimerString(90061), "1д 1:01:01");
    EXPECT_EQ(Clock::GetFullTimerString(61), "0:01:01");

    Localizer::SetLanguage(LocalizationLanguage::Japanese);
    // Read straight after the switch, without waiting for Localizer::Loaded as the Russian and
    // German checks do.
    EXPECT_EQ(Clock::GetTimerString(59, false, true), "0m 59s");

    // Days and hours in one language, not a German day beside an English hour.
    Localizer::SetLanguage(LocalizationLanguage::German);
    ASSERT_TRUE(RunUntil(Localizer::Loaded));
    EXPECT_EQ(Clock::GetTimerString(2 * 86400 + 23 * 3600), "2T 23Std");
    EXPECT_EQ(Clock::GetTimerString(5 * 60 + 9), "5Min 9Sek");
}

TEST(SharedTools, WritesTexts)
{
    // In a run of capitals the last one starts the next word if a small letter follows, hence
    // "IRCM Ro F". An unknown currency code goes after an ungrouped number. Half of 255 is 127.5,
    // which is cut to 7F. 0.125 is exact in binary, so it is a true tie and goes to the even 0.12.
    const std::pair<std::string, const char*> cases[] = {
        {EnumExtensions::ToFriendlyString(Sample::battleTutorial, true), "Battle Tutorial"},
        {EnumExtensions::ToFriendlyString(Sample::IRCMRoF), "IRCM Ro F"},
        {EnumExtensions::ToFriendlyString(Sample::Debug2), "Debug 2"},
        {EnumExtensions::ToAbbreviationString(Sample::battleTutorial), "bT"},
        {DecimalExtensions::FormatCurrency(1234.5, "usd"), "$1,234.50"},
        {DecimalExtensions::FormatCurrency(1234.5, "xyz"), "1234.50 XYZ"},
        {HelpTools::ToInlineColorFormatString({1, 0.5f, 0, 1}), "^CFF7F00FF"},
        {HelpTools::MakeFirstLetterBigAndSmallAnother("зОЛОТО"), "Золото"},
        {ExtensionMethods::ToTime(59), "00:59"},
        {ExtensionMethods::ToTime(3725), "01:02:05"},
        {ExtensionMethods::Concat({"a", "b", "c"}, 1), "\nb\nc"},
        {ToText(ExtensionMethods::Round(0.125f, 2)), "0.12"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    // Counts letters, not bytes: the three Cyrillic letters before the digit take six bytes in
    // UTF-8.
    EXPECT_EQ(MiscToolsCommon::FindFirstInString("бот7", Text::IsDigit), 3);
}

TEST(SharedTools, TheParsersOfEnumerationsDiffer)
{
    const CapturedLog log;
    Sample value{};
    EXPECT_TRUE(HelpTools::TryParseToEnum("debug2", value, true));
    // Digits are not accepted as a name, and the failure overwrites the Debug2 found just before,
    // so a caller must not count on the old value.
    EXPECT_FALSE(HelpTools::TryParseToEnum("4", value));
    EXPECT_EQ(value, Sample::battleTutorial);
    // Unlike the call with the same text above, this one respects case, so it logs an error and
    // returns the given default.
    EXPECT_EQ(HelpTools::GetParsedEnumValue("debug2", Sample::Unknown, true), Sample::Unknown);
    EXPECT_TRUE(log.Has("Can't parse value debug2 to enum of type Sample"));
    EXPECT_EQ(EnumExtensions::ToEnum<Sample>(4), Sample::Debug2);
    EXPECT_THROW(EnumExtensions::ToEnum<Sample>("gold"), std::invalid_argument);

    const Value record = ValueDictionary{{"kind", "gold"}};
    // Returns true although the mismatch is logged, so the result alone does not tell a caller
    // that the value was usable.
    EXPECT_TRUE(ExtensionMethods::Extract(record, "kind", value, false));
    EXPECT_TRUE(log.Has("Value with key 'kind' is String, Sample expected."));
    // The index counts only the elements of the requested type: the number and the null are passed
    // over, which makes "b" number 1.
    EXPECT_EQ(ExtensionMethods::Get<std::string>({"a", 1, nullptr, "b"}, 1), "b");
}

TEST(SharedTools, SequencesKeepTheirOrder)
{
    EXPECT_EQ(SafeLinq::Max(std::vector{-5, -3}), -3);
    EXPECT_EQ(SafeLinq::Max(std::vector<int>()), 0);
    // NaN ranks below the other numbers, so Max ignores it here while Min below returns it.
    EXPECT_EQ(SafeLinq::Max(std::vector{NAN, 1.f, 2.f}), 2);
    EXPECT_TRUE(std::isnan(SafeLinq::Min(std::vector{1.f, NAN})));
    // Map entries compare by key first, so the entry {2, 3} wins although 9 is the larger value.
    EXPECT_EQ(SafeLinq::Max(std::map<int, int>{{1, 9}, {2, 3}}).second, 3);

    // Compares tens only, which makes 12 and 11 equal; equal items keep the order in which they
    // were added, so 12 stays ahead of 11.
    MiscToolsCommon::OrderedLinkedList<int, decltype([](int a, int b) { return a / 10 < b / 10; })> list;
    for (const int number : {30, 12, 20, 11})
        list.Add(number);
    EXPECT_TRUE(std::ranges::equal(list, std::vector{12, 11, 20, 30}));
    auto walk = list.begin();
    list.Clear();
    // An iterator taken before Clear must refuse to advance rather than walk through removed
    // nodes.
    EXPECT_THROW(++walk, std::logic_error);

    std::vector<std::uint8_t> bytes(8);
    int offset = 0;
    // Each int takes four bytes with the highest first: 258 is 1 * 256 + 2 and ends in 1, 2, and
    // -2 is FF FF FF FE in two's complement.
    PhotonExtensions::Serialize(std::vector{-2, 258}, bytes, offset);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{255, 255, 255, 254, 0, 0, 1, 2}));
    // Rewinds the offset within the call. Reading two ints moves it on to 8, the end of the
    // buffer, so asking for one more throws.
    EXPECT_EQ(PhotonExtensions::Deserialize(2, bytes, offset = 0), (std::vector{-2, 258}));
    EXPECT_THROW(PhotonExtensions::Deserialize(1, bytes, offset), std::out_of_range);
}

} // namespace
