/*
 * Checks text handling by code point, number and date formatting, cultures, digests and Base64.
 * Most tests are tables of input and expected output, so a new case is usually a new row. The
 * digest tests also compare hashing in pieces with hashing the whole, on one thread and on several
 * at once.
 */
#include "engine/base/Text.h"
#include "engine/base/CalendarTime.h"
#include "engine/base/Digest.h"
#include "engine/base/Format.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {

TEST(Text, CountsAndCutsCodePoints)
{
    // These four characters take 1, 2, 4 and 1 bytes, so any count of bytes would show up as a
    // wrong result.
    const std::string text = "aЖ😀z";
    EXPECT_EQ(Text::Length(text), 4);
    EXPECT_EQ(Text::Substring(text, 1, 2), "Ж😀");
    // A start just past the last character is allowed and gives an empty text, while a count that
    // runs past the end throws. Left and Right differ here, as Left takes what there is.
    EXPECT_EQ(Text::Substring(text, 4), "");
    EXPECT_EQ(Text::Right(text, 2), "😀z");
    EXPECT_EQ(Text::Left(text, 9), text);
    EXPECT_EQ(Text::Remove(text, 1, 1), "a😀z");
    EXPECT_EQ(Text::IndexOf(text, "z"), 3);
    EXPECT_EQ(Text::PadLeft("Ж", 3, U'·'), "··Ж");
    EXPECT_THROW(Text::Substring(text, 3, 2), std::out_of_range);
    EXPECT_THROW(Text::CharacterAt(text, -1), std::out_of_range);
    // An incomplete sequence at the end is passed through unchanged.
    EXPECT_EQ(Text::Upper("a\xF0\x9F"), "A\xF0\x9F");
}

TEST(Text, FindsAStrayByteWhereverItStands)
{
    // The bad bytes stand before, at and after multiples of eight, where a check that reads whole
    // words could miss them. One valid letter straddles such an edge. The last text is given its
    // length because a plain literal would end at the zero byte.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain ascii, longer than a word", true},
        {"seven\x01\x7F-aЖ😀", true},
        {"abcdefgЖabcdefgh", true},
        {"abcdefgh\xC3", false},
        {"abcdefghijklmnop\x80", false},
        {"abcdefg\xC3-bcdefgh", false},
        {"\xED\xA0\x80 a surrogate", false},
        {std::string("nul\0inside, on a word's edge", 28), true},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(Text::IsValidUtf8(text), valid) << text;
}

TEST(Text, CaseTrimmingAndSplittingKnowUnicode)
{
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Text::Upper("ёжik"), "ЁЖIK");
    EXPECT_TRUE(Text::EqualsIgnoringCase("Боец", "бОЕЦ"));
    EXPECT_EQ(Text::Trim("\u00A0\t а б\u3000"), "а б");
    // The second argument is a set of characters to strip, and only the end is touched, so the
    // opening quote stays.
    EXPECT_EQ(Text::TrimEnd("«a»»", "«»"), "«a");
    EXPECT_EQ(Text::Split("a,,b,", ','), (Pieces{"a", "", "b", ""}));
    // The dash is several bytes long but counts as one separator.
    EXPECT_EQ(Text::SplitAtAny("a—b;;", ";—", Text::Empties::Drop), (Pieces{"a", "b"}));
    // By code point ё comes after Ж, so a plain comparison would give the opposite order.
    EXPECT_LT(Text::CompareAlphabetically("ёж", "Жук"), 0);
}

TEST(Text, ParsesWholeNumbersOnly)
{
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseDouble("-1.5E3"), -1500);
    // The number 2147483648 is one above the largest int and is refused, not wrapped.
    for (const char* text : {"", "+", "+-1", "1.0", "1 2", "2147483648", "0x1"})
        EXPECT_FALSE(Text::ParseInt(text)) << text;
    EXPECT_FALSE(Text::ParseFloat("1,5"));
}

TEST(Format, WritesNumbers)
{
    // Halves round away from zero, judged by the decimal digits: the float 2.675 is stored
    // slightly below that value and still gives 2.68. A negative that rounds to zero loses its
    // sign, and with sections it takes the first one. A third section serves zero.
    const struct {
        FormatArgument value;
        const char* format;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {100.0, "", "100"},
        {1e20, "", "1E+20"},
        {0.00001, "", "1E-05"},
        {0.0001f, "", "0.0001"},
        {-0.f, "", "0"},
        {true, "", "True"},
        {INT64_MIN, "", "-9223372036854775808"},
        {NAN, "F1", "NaN"},
        {1234567, "N0", "1,234,567"},
        {-999.995, "N", "-1,000.00"},
        {2.5f, "F0", "3"},
        {2.675f, "F", "2.68"},
        {-0.004, "F", "0.00"},
        {0.005, "F", "0.01"},
        {0.256, "P0", "26 %"},
        {-7, "D3", "-007"},
        {255, "X4", "00FF"},
        {-1, "x", "ffffffff"},
        {5, "00", "05"},
        {123, "00", "123"},
        {-5.5f, "00", "-06"},
        {0.5, "0.000", "0.500"},
        {1.999, "0.##", "2"},
        {1.05, "0.##", "1.05"},
        {0.5, "#.#", ".5"},
        {2.04f, "+0.#", "+2"},
        {1234.5, "#,0.0 m", "1,234.5 m"},
        {1.5, "+0.00;-0.00", "+1.50"},
        {-1.5, "+0.00;-0.00", "-1.50"},
        {-0.001, "+0.00;-0.00", "+0.00"},
        {0, "+0;-0;'no 0'", "no 0"},
        {0.125, "0.#%", "12.5%"},
        {930, "00:00", "09:30"},
    };
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(ToText(value, format), text) << format;
    EXPECT_THROW(ToText(1.5, "D2"), FormatError);
}

TEST(Format, FillsNumberedPlaceholders)
{
    // Doubled braces stand for single ones. A positive width pads on the left and a negative one
    // on the right, and an argument that no placeholder uses is no error.
    EXPECT_EQ(Format("{{{1}}} {0:00}|{1,3}|{1,-3}|", 7, "Ж", "unused"), "{Ж} 07|  Ж|Ж  |");
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{name}", "{-1}", "{0,999999999}"})
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
}

TEST(Culture, GivesSeparatorsAndMoney)
{
    const Culture russian = Culture::Named("ru-RU");
    EXPECT_EQ(Format(russian, "{0:N1}", 12345.67), "12\u00A0345,7");
    // The writer groups digits with a no-break space, but the parser also takes an ordinary one.
    EXPECT_EQ(russian.ParseNumber("12 345,5"), 12345.5);
    EXPECT_EQ(ToText(99, "C", russian), "99,00\u00A0₽");
    EXPECT_EQ(ToText(-1234.5, "C", Culture::OfCurrency("usd").value()), "-$1,234.50");
    EXPECT_EQ(Culture::OfCurrency("JPY").value().currencyDecimals, 0);
    EXPECT_EQ(Culture::OfCurrency("RUB").value().name, "ru-RU");
    // Many countries share the euro, so its currency code has to settle on one culture.
    EXPECT_EQ(Culture::OfCurrency("EUR").value().name, "de-DE");
    EXPECT_FALSE(Culture::OfCurrency("XYZ"));
    // A known language and a known region need not belong together, but an unknown language is
    // refused.
    EXPECT_TRUE(Culture::Find("ru-DE"));
    EXPECT_FALSE(Culture::Find("xx-US"));
    EXPECT_THROW(Culture::Named("Error"), std::invalid_argument);
}

TEST(CalendarTime, ConvertsWritesAndReads)
{
    const auto leapDay = CalendarTime::FromUnixMilliseconds(1'709'211'903'045);
    EXPECT_EQ(leapDay, (CalendarTime{2024, 2, 29, 13, 5, 3, 45}));
    EXPECT_EQ(leapDay.UnixSeconds(), 1'709'211'903);
    // One day after 29 February is 1 March, and 13 o'clock is written as 01 with PM.
    EXPECT_EQ(leapDay.PlusSeconds(86'400).ToString("dd.MM.yyyy hh:mm:ss.SSS a"), "01.03.2024 01:05:03.045 PM");
    EXPECT_EQ(leapDay.ToString(Culture::Named("ru-RU").shortDatePattern), "29.02.2024");
    // Times before 1970 round down to the earlier second; rounding towards zero would give
    // midnight of the next day.
    EXPECT_EQ(CalendarTime::FromUnixMilliseconds(-1).ToString(), "1969-12-31 23:59:59");
    EXPECT_EQ(CalendarTime{1}.ToString(), "0001-01-01 00:00:00");
    // The offset is subtracted, so 16:05 at +03:00 is 13:05 in UTC.
    EXPECT_EQ(CalendarTime::Parse("2024-02-29T16:05:03.045+03:00"), leapDay);
    EXPECT_EQ(CalendarTime::Parse("2024-02-29"), (CalendarTime{2024, 2, 29}));
    EXPECT_FALSE(CalendarTime::Parse("2023-02-29") || CalendarTime::Parse("2024-02-29 soon"));
    EXPECT_EQ(CalendarTime::Parse("2024-02-29 16:05"), (CalendarTime{2024, 2, 29, 16, 5})) << "after a failed one";
    // A format is made once for each pattern and culture, and serves no other culture.
    EXPECT_EQ(leapDay.ToString("MMMM", "de_DE"), "Februar");
    EXPECT_EQ(leapDay.ToString("MMMM", "fr_FR"), "février");
    EXPECT_EQ(leapDay.ToString("MMMM", "de_DE"), "Februar");
    EXPECT_THROW(CalendarTime::FromUnixSeconds(1e30), std::out_of_range);
}

TEST(Digest, MatchesThePublishedValues)
{
    EXPECT_EQ(Digest::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(Digest::Sha512("abc").starts_with("ddaf35a193617abacc417349ae204131"));
    for (const auto [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFE\xFD", "//79"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Missing padding, too much padding, text after the padding and the URL alphabet's dash are
    // all refused.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm-v"})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(Digest, OfPiecesIsTheDigestOfTheirWhole)
{
    // A signed answer is hashed as the key, the request's signature and the body, which crosses SHA-512's blocks of
    // 128 bytes anywhere.
    const std::string body(300, 'x');
    EXPECT_TRUE(Digest::Sha512({"a", "", "bc"}).starts_with("ddaf35a193617abacc417349ae204131"));
    // The first piece is one byte short of a block, so the second has to complete it before the
    // rest is hashed.
    EXPECT_EQ(Digest::Sha512({std::string_view(body).substr(0, 127), std::string_view(body).substr(127)}),
              Digest::Sha512(body));
    // The type is spelled out so that the list of pieces is meant and not an empty text.
    EXPECT_EQ(Digest::Sha512(std::initializer_list<std::string_view>{}), Digest::Sha512(""));
}

TEST(Digest, ThreadsHashSideBySideWithoutMixingTheirPieces)
{
    // The server's workers sign their answers at once.
    constexpr int THREADS = 8;
    constexpr int ROUNDS = 2000;
    std::vector<std::string> bodies;
    std::vector<std::string> expected;
    for (int thread = 0; thread < THREADS; ++thread) {
        // Each body has its own letter and length, from 100 to 359 bytes, so pieces mixed between
        // threads would change a digest. The expected values are computed before any thread
        // starts.
        bodies.push_back(std::string(100 + 37 * thread, static_cast<char>('a' + thread)));
        expected.push_back(Digest::Sha512({"key", bodies.back()}));
    }
    // Each thread counts in its own element, so the counters need no lock.
    std::vector<int> wrong(THREADS, 0);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < THREADS; ++thread)
        threads.emplace_back([&, thread] {
            for (int round = 0; round < ROUNDS; ++round)
                wrong[thread] += Digest::Sha512({"key", bodies[thread]}) != expected[thread];
        });
    // Destroying the threads joins them, which must happen before their counters are read.
    threads.clear();
    EXPECT_EQ(wrong, std::vector<int>(THREADS, 0));
}

} // namespace engine
