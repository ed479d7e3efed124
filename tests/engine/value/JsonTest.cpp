/*
 * Checks that JSON is read and written to the exact byte, and that quick paths agree with plainer
 * ones: a lone value with one in a list, `IsValid` with `Parse`, and `SplitObject` with
 * `PlainSplitOf`. Larger tests write the trees of `RandomTree`, damage the text and give it to
 * both sides, so they need agreement and not a known answer. Their generators have fixed seeds, so
 * the same build draws the same cases again. The last tests cover how a `Value` shares, clones and
 * converts what it holds.
 */
#include "engine/value/Json.h"
#include "engine/base/Text.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <thread>
#include <utility>

namespace engine {

TEST(Json, KeepsKindsAndTheOrderOfKeys)
{
    // Each text with what is written after reading it. A whole number stays whole until it no
    // longer fits 64 bits, and `1e2` stays a real as `100.0`. A key given twice keeps its first
    // place with its last value, and a leading byte order mark is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"z": 1, "a": [1.0, 1e2, -0.1, null, true], "m": {}})", R"({"z":1,"a":[1.0,100.0,-0.1,null,true],"m":{}})"},
        {R"("a\/b \u0416\ud83d\ude00\u0000\n")", R"("a/b Ж😀\u0000\n")"},
        {"[9223372036854775807,9223372036854775808]", "[9223372036854775807,9.223372036854776e+18]"},
        {"0.30000000000000004", "0.30000000000000004"},
        {"\xEF\xBB\xBF{\"a\":1,\"b\":2,\"a\":3}", R"({"a":3,"b":2})"},
        // Read in place: what follows a text that its escapes shrank, and numbers just before a comma or a bracket.
        {R"({"k\u0041\"":"\u00e9\\\"x","n":-12.5e3,"l":["\ud83d\ude00",7,"\t"],"e":"","z":0})",
         R"({"kA\"":"é\\\"x","n":-12500.0,"l":["😀",7,"\t"],"e":"","z":0})"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Json::Write(Json::Parse(text).value()), written);
        EXPECT_TRUE(Json::IsValid(text)) << text;
    }
    // An escape, a quote, each control byte, the end and blanks at each place, where a reader by blocks goes wrong.
    for (size_t before = 0; before <= 40; ++before) {
        const std::string filler(before, 'x');
        const std::string blanks(before, ' ');
        EXPECT_EQ(Json::Parse(R"([")" + filler + R"(\"y",)" + blanks + "1" + blanks + "]"),
                  Value(ValueList{filler + "\"y", 1}))
            << before;
        EXPECT_EQ(Json::Parse(R"({")" + filler + R"(":")" + filler + R"("})"), Value(ValueDictionary{{filler, filler}}))
            << before;
        for (char control = 1; control < 0x20; ++control)
            EXPECT_FALSE(Json::Parse(R"([")" + filler + control + "\"]")) << before << ' ' << int{control};
        // A text or list that stops at the very end of the input must be refused, not read past.
        EXPECT_FALSE(Json::Parse(R"([")" + filler)) << before;
        EXPECT_FALSE(Json::Parse("[1" + blanks)) << before;
        EXPECT_EQ(Json::Parse(blanks + "[1]" + blanks), Value(ValueList{1})) << before;
    }
}

TEST(Json, ReadsALoneIntegerTruthOrNullAsItReadsOneInAList)
{
    // Valid and malformed texts together. The table doesn't say which is which: the reading inside
    // a list decides.
    const char* const cases[] = {"0",
                                 "-0",
                                 "7",
                                 "-42",
                                 "123456789012345678",
                                 "-123456789012345678",
                                 "9223372036854775807",
                                 "-9223372036854775808",
                                 "99999999999999999999",
                                 "true",
                                 "false",
                                 "null",
                                 " 7",
                                 "7 ",
                                 "01",
                                 "-",
                                 "--1",
                                 "-01",
                                 "1.0",
                                 "1e2",
                                 "tru",
                                 "nulll"};
    for (const char* text : cases) {
        const std::optional<Value> inList = Json::Parse(fmt::format("[{}]", text));
        const std::optional<Value> alone = Json::Parse(text);
        ASSERT_EQ(alone.has_value(), inList.has_value()) << text;
        // The written forms are compared, so that a whole number read as a real would show, as 7
        // against 7.0.
        if (alone)
            EXPECT_EQ(Json::Write(*alone), Json::Write((*inList)[0])) << text;
    }
}

TEST(Json, WritesLongTextsAndListsByteForByte)
{
    // Each quote becomes two bytes, so 3000 of them grow to 6002 with the quotes around them, and
    // the written text is twice as long as its source.
    std::string quotes = "\"";
    std::string numbers;
    Value list = Value::NewList();
    for (int count = 0; count < 3000; ++count) {
        quotes += "\\\"";
        // The products run up to 2,999,008,997, beyond 32 bits, and from one digit to ten.
        list.Add(count * 1'000'003LL);
        numbers += fmt::format("{}{}", count == 0 ? "" : ",", count * 1'000'003LL);
    }
    // The third case shows which signs are escaped: five control bytes have short forms, others
    // get four digits in capitals, and the slash and 0x7F stand as they are.
    const std::pair<Value, std::string> cases[] = {
        {std::string(3000, '"'), quotes + "\""},
        {ValueList{std::string(3000, '"'), 1}, "[" + quotes + "\",1]"},
        {"\x01\x1F\x7F/\\\b\f\n\r\t\xD0\x96", "\"\\u0001\\u001F\x7F/\\\\\\b\\f\\n\\r\\t\xD0\x96\""},
        {list, "[" + numbers + "]"},
    };
    for (const auto& [value, written] : cases) {
        EXPECT_EQ(Json::Write(value), written);
        EXPECT_EQ(Json::Parse(written), value);
    }
    // Empty containers stay on one line even when indented.
    EXPECT_EQ(Json::WriteIndented(*Json::Parse(R"({"a":[1,{}],"b":[],"c":{"d":"e"}})")), R"({
    "a": [
        1,
        {}
    ],
    "b": [],
    "c": {
        "d": "e"
    }
})");
}

TEST(Json, WritesEachTextAsItAlwaysHas)
{
    // Stored documents and answers are compared as they were written, so every kind of byte must come out as it always
    // has, wherever it lies: near a text's start, after an escape, at the end of a long text.
    std::string controls;
    // Begins with the zero byte, so the text must be carried by its length and not end at the
    // first zero.
    for (char sign = 0; sign < 0x20; ++sign)
        controls += sign;
    // Bytes that are no valid UTF-8 are mended one by one: the three of an encoded surrogate give
    // three replacement signs, and the two of a cut sequence give two. Some literals are split
    // because a letter such as `b` right after a hex escape would be read as part of it.
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {controls + "\x7F",
         R"("\u0000\u0001\u0002\u0003\u0004\u0005\u0006\u0007\b\t\n\u000B\f\r\u000E\u000F\u0010\u0011\u0012\u0013)"
         R"(\u0014\u0015\u0016\u0017\u0018\u0019\u001A\u001B\u001C\u001D\u001E\u001F)"
         "\x7F\""},
        {R"("quoted" \back\slash/)", R"("\"quoted\" \\back\\slash/")"},
        {"a\u2028b\u2029c", "\"a\u2028b\u2029c\""},
        {"\xF0\x9F\x98\x80 \xD0\x96\"\x01", R"("😀 Ж\"\u0001")"},
        {"a\xFF"
         "b",
         "\"a\uFFFDb\""},
        {"\xC3", "\"\uFFFD\""},
        {"\xED\xA0\x80", "\"\uFFFD\uFFFD\uFFFD\""},
        {"\xF4\x90\x80\x80", "\"\uFFFD\uFFFD\uFFFD\uFFFD\""},
        {"\xC0\xAF", "\"\uFFFD\uFFFD\""},
        {"ok\xE2\x82\n\xD0\x96", "\"ok\uFFFD\uFFFD\\n\xD0\x96\""},
        {"\"\xFF\x01", "\"\\\"\uFFFD\\u0001\""},
        {std::string("nul\0byte", 8), R"("nul\u0000byte")"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Json::Write(Value(text)), written) << text;
        // Keys are escaped and mended just like values.
        EXPECT_EQ(Json::Write(ValueDictionary{{text, 1}}), "{" + written + ":1}") << text;
    }
    // Puts each sign at offsets 0 to 16 with a plain byte behind it, so it falls before, on and
    // after the borders of 8 and 16 bytes.
    for (size_t length = 1; length <= 17; ++length) {
        for (const auto& [sign, escaped] :
             {std::pair{"\"", "\\\""}, {"\x1F", "\\u001F"}, {"\xD0\x96", "Ж"}, {"\xFF", "\uFFFD"}}) {
            const std::string before(length - 1, 'x');
            EXPECT_EQ(Json::Write(Value(before + sign + "y")), "\"" + before + escaped + "y\"") << length << sign;
        }
    }
    std::string longText;
    std::string longWritten = "\"";
    // Each part is 15 bytes, so the text reaches 4500, with escapes close together all along it.
    for (int part = 0; part < 300; ++part) {
        longText += "name\t\"Ж\"\\/\u2028 ";
        longWritten += R"(name\t\"Ж\"\\/)"
                       "\u2028 ";
    }
    EXPECT_EQ(Json::Write(Value(longText)), longWritten + "\"");
    // A single bad byte at the end of a long valid text must still be found and mended.
    EXPECT_EQ(Json::Write(Value(longText + "\xFF")), longWritten + "\uFFFD\"");
    // Numbers keep their kind when written: 1.0 its fraction and -0.0 its sign. NAN has no form in
    // JSON and becomes null.
    EXPECT_EQ(Json::WriteIndented(ValueDictionary{
                  {"k\n", ValueList{"\x01", "\xFF", 1.0, -0.0, 1e300, NAN, 0.1, std::numeric_limits<int64_t>::min()}},
                  {"\xFF", ValueDictionary{}},
                  {"e", ValueList{}}}),
              R"({
    "k\n": [
        "\u0001",
        "�",
        1.0,
        -0.0,
        1e+300,
        null,
        0.1,
        -9223372036854775808
    ],
    "�": {},
    "e": []
})");
}

TEST(Json, WritesAnyBytesSoThatTheyReadBackMended)
{
    // Mostly the bytes that are escaped or mended, anywhere in a text.
    const std::string signs = std::string("ab\"\\\x01\x1F\x7F\x80\xBF\xC3\xD0\x96\xE2\xED\xF0\xF4\xFF", 17) + '\0';
    std::mt19937 chance(65);
    for (int round = 0; round < 20'000; ++round) {
        // Lengths from 0 to 40, so empty texts are tried as well.
        std::string bytes(std::uniform_int_distribution(0, 40)(chance), ' ');
        for (char& byte : bytes)
            byte = signs[std::uniform_int_distribution<size_t>(0, signs.size() - 1)(chance)];
        const std::optional<Value> read = Json::Parse(Json::Write(Value(bytes)));
        ASSERT_TRUE(read) << testing::PrintToString(bytes);
        // What comes back is not the original bytes but their mended form, which a decoding and
        // encoding again gives independently.
        ASSERT_EQ(read->AsText(), Text::Encode(Text::Decode(bytes))) << testing::PrintToString(bytes);
    }
}

TEST(Json, ThreadsWriteBesideEachOther)
{
    // Each thread writes into a buffer of its own, kept between its documents unless it grew too large.
    const Value small = ValueDictionary{{"nick", "Ж\n"}, {"scores", ValueList{1, 2.5, nullptr}}};
    // Each of these bytes is written as six, which makes over four million bytes.
    const Value large = ValueList{std::string(700'000, '\x01')};
    const std::string smallText = Json::Write(small);
    const std::string largeText = Json::Write(large);
    std::vector<std::thread> threads;
    // The threads only count their mismatches, and the test looks at the sum once they are done.
    std::atomic<int> wrong = 0;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([&] {
            // The large document comes in rounds 0, 500, 1000 and 1500, so each thread writes
            // small ones right after it, with whatever state the large one left.
            for (int round = 0; round < 2000; ++round)
                wrong += (round % 500 == 0 && Json::Write(large) != largeText) + (Json::Write(small) != smallText);
        });
    // The threads use this function's locals by reference, so they must end before it returns.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(largeText.size(), 700'000 * 6 + 4) << "each byte written as \\u0001";
}

TEST(Json, TakesTheTextsOfKnownPartsAsTheyStand)
{
    const Value line = ValueDictionary{{"id", 7}, {"text", "Ж\n"}};
    const Value list = ValueList{1, ValueList{}};
    // Both entries of `lines` are the same container as `line`, while `copy` is equal to it but
    // separate. That difference is what the known parts are told by.
    const Value tree = ValueDictionary{{"lines", ValueList{line, line}}, {"list", list}, {"copy", line.Clone()}};
    const std::string whole = Json::Write(tree);

    Json::WrittenParts written;
    written.Add(line, std::make_shared<const std::string>(Json::Write(line)));
    written.Add(list, std::make_shared<const std::string>(Json::Write(list)));
    // With true texts for its parts, the result is the same as without them.
    EXPECT_EQ(Json::Write(tree, written), whole);

    // A part that is known is not walked again, and a clone of it is no part of it.
    written.Add(line, std::make_shared<const std::string>(R"({"kept":1})"));
    EXPECT_EQ(Json::Write(tree, written),
              R"({"lines":[{"kept":1},{"kept":1}],"list":[1,[]],"copy":{"id":7,"text":"Ж\n"}})");
    // Values that are no containers are written as usual beside known parts.
    EXPECT_EQ(Json::Write(Value(ValueList{Value(), 1}), written), "[null,1]");
}

TEST(Json, RefusesWhatIsMalformed)
{
    // The length is given for the text with a zero byte, as the literal alone would end at the "1"
    // and be valid. The last case nests so deeply that a reader without a limit could run out of
    // stack.
    const std::string cases[] = {"",
                                 " ",
                                 "{",
                                 "[1,]",
                                 "{} x",
                                 "NaN",
                                 "1e999",
                                 "\"\xC3\"",
                                 "{\"\xFF\":1}",
                                 R"("\udc00")",
                                 std::string("1\0x", 3),
                                 std::string(100'000, '[') + std::string(100'000, ']')};
    for (const std::string& text : cases) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
        EXPECT_FALSE(Json::IsValid(text)) << text.substr(0, 20);
    }

    // Lines are counted from 1, and the error is placed where reading failed, not where the object
    // began.
    std::string error;
    Json::Parse("{\n\"a\": 1,\n oops}", &error);
    EXPECT_TRUE(error.starts_with("line 3: ")) << error;
}

TEST(Json, WritesOnlyValidText)
{
    // The float comes out as 0.1, not with the long digits of the double it widens to.
    EXPECT_EQ(Json::Write(ValueList{0.1f, NAN, "a\xFF"}), "[0.1,null,\"a\uFFFD\"]");
    // Copies share their container, so the dictionary really holds itself. Writing must notice
    // that and throw instead of going on without end.
    Value loop = Value::NewDictionary();
    loop.Set("self", loop);
    EXPECT_THROW(Json::Write(loop), ValueError);
    // Opens the ring again, so that the test leaves no dictionary holding itself.
    loop.Remove("self");
}

TEST(Json, SplitsAnObjectIntoItsMembersUnread)
{
    // The key is given both bare and with its quotes, the value without the blanks around it.
    // Brackets and an escaped quote inside a text must not end a value.
    const auto members = Json::SplitObject(R"( {"a": 1, "b" :{"c": "}\"]", "d": [{}]}, "e":[1,[2]] ,"f":tru} )");
    ASSERT_TRUE(members);
    std::vector<std::string> split;
    for (const Json::MemberText& member : *members)
        split.push_back(fmt::format("{}={}|{}", member.key, member.keyText, member.valueText));
    EXPECT_EQ(split, (std::vector<std::string>{R"(a="a"|1)", R"(b="b"|{"c": "}\"]", "d": [{}]})", R"(e="e"|[1,[2]])",
                                               R"(f="f"|tru)"}))
        << "a value is only skipped, and what it holds is checked when it is parsed";
    EXPECT_TRUE(Json::SplitObject(" {} ").value().empty());

    // Besides broken objects, keys with an escape or a byte beyond ASCII are refused, and so is a
    // key given twice.
    for (const char* text : {"", "[1]", "\"a\"", R"({"a":1,"a":2})", R"({"\u0061":1})", "{\"\xC3\xA9\":1}",
                             R"({"a":1} x)", R"({"a":[1})", R"({"a":"x})", R"({"a":})", R"({"a" 1})", R"({"a":1,})"})
        EXPECT_FALSE(Json::SplitObject(text)) << text;
}

namespace {

/// What `SplitObject` gives, with where each member lies, so that two splits of one text compare.
std::string SplitOf(std::string_view text, const std::optional<std::vector<Json::MemberText>>& members)
{
    // A refusal gets a word of its own, because an empty object gives an empty text and the two
    // must differ.
    if (!members)
        return "refused";
    // Lengths and offsets from the start of `text`, so `{"a":1}` gives `a@1+3:5+1;`. The members
    // must be views into that same text, or the offsets mean nothing.
    std::string split;
    for (const Json::MemberText& member : *members)
        split += fmt::format("{}@{}+{}:{}+{};", member.key, member.keyText.data() - text.data(), member.keyText.size(),
                             member.valueText.data() - text.data(), member.valueText.size());
    return split;
}

/// A split read a byte at a time, as plainly as it can be said, which the quick one must agree with on every text.
std::string PlainSplitOf(std::string_view text)
{
    // The one reading position, which the helpers below share and move forward.
    size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && std::string_view(" \t\n\r").find(text[at]) != std::string_view::npos)
            ++at;
    };
    // Takes the sign if it comes next after blanks. If not, the blanks are passed but the sign
    // stays for the next attempt.
    const auto take = [&](char sign) {
        skipBlanks();
        return at < text.size() && text[at] == sign ? (++at, true) : false;
    };
    // Must be called on an opening quote. Gives the text with both quotes, or an empty view if it
    // doesn't end.
    const auto quoted = [&]() -> std::string_view {
        const size_t start = at++;
        // A backslash takes the next byte with it, so an escaped quote doesn't end the text. After
        // a backslash at the very end `at` lies one past the size, which is why the check below
        // uses `>=`.
        while (at < text.size() && text[at] != '"')
            at += text[at] == '\\' ? 2 : 1;
        return at >= text.size() ? std::string_view() : text.substr(start, ++at - start);
    };
    // Gives the next value's text without checking what it holds. An empty view means there is
    // none.
    const auto skipped = [&]() -> std::string_view {
        skipBlanks();
        const size_t start = at;
        if (at == text.size())
            return {};
        if (text[at] == '"')
            return quoted();
        // A number or word runs up to a blank, comma or closing bracket. For `"a":,` it has no
        // length, and the caller refuses it.
        if (text[at] != '{' && text[at] != '[') {
            while (at < text.size() && std::string_view(" \t\n\r,}]").find(text[at]) == std::string_view::npos)
                ++at;
            return text.substr(start, at - start);
        }
        // One depth serves both kinds of bracket, so `[}` counts as closed. Whether the kinds
        // match is left to the parse of the value.
        for (int depth = 0; at < text.size();) {
            const char sign = text[at];
            // Texts are passed as a whole, so brackets in them don't count. `quoted` has already
            // moved past the closing quote, hence no further step.
            if (sign == '"') {
                if (quoted().empty())
                    return {};
                continue;
            }
            ++at;
            depth += sign == '{' || sign == '[' ? 1 : sign == '}' || sign == ']' ? -1 : 0;
            // The first sign opened a bracket, so zero is reached just at the one that closes it.
            if (depth == 0)
                return text.substr(start, at - start);
        }
        return {};
    };

    std::vector<Json::MemberText> members;
    std::set<std::string> keys;
    if (!take('{'))
        return "refused";
    // The loop below needs a key after each comma, which makes `{"a":1,}` fail, so the empty
    // object is settled here.
    if (take('}')) {
        skipBlanks();
        return at == text.size() ? "" : "refused";
    }
    do {
        skipBlanks();
        if (at == text.size() || text[at] != '"')
            return "refused";
        const std::string_view keyText = quoted();
        if (keyText.empty())
            return "refused";
        // Both quotes are known to be there, so the length is at least 2 and this can't wrap
        // around.
        const std::string_view key = keyText.substr(1, keyText.size() - 2);
        for (const char sign : key) {
            // The casts matter where `char` is signed, as bytes from 0x80 on would otherwise be
            // negative and pass for control bytes.
            if (sign == '\\' || static_cast<unsigned char>(sign) < 0x20 || static_cast<unsigned char>(sign) >= 0x80)
                return "refused";
        }
        // The colon is taken first, and `emplace` reports a key that was already there.
        if (!take(':') || !keys.emplace(key).second)
            return "refused";
        const std::string_view valueText = skipped();
        if (valueText.empty())
            return "refused";
        members.push_back({key, keyText, valueText});
    } while (take(','));
    if (!take('}'))
        return "refused";
    // Just blanks may follow the closing bracket.
    skipBlanks();
    return at == text.size() ? SplitOf(text, members) : "refused";
}

// Builds a random value: a number, text, null, truth, list or dictionary. The state of `chance`
// runs on through the recursion, so each draw depends on those before it.
Value RandomTree(std::mt19937& chance, int depth)
{
    // Mostly signs that could mislead a scan for quotes and brackets, with one text longer than a
    // block of 64 bytes.
    static const char* const texts[] = {
        "",
        "plain",
        "q\"uote",
        "back\\slash\\",
        "\\\"",
        "{[}]",
        "]]]}}}\"",
        "Ж😀",
        "a long text of more than eight bytes, with a \" in it",
        "{[ a text without a backslash, long enough to run over a block of 64 bytes ]}"};
    // From depth 4 on the two container kinds are left out, so the recursion ends with at most
    // four containers inside each other.
    const int kind = std::uniform_int_distribution(0, depth > 3 ? 3 : 5)(chance);
    const auto count = [&] { return std::uniform_int_distribution(0, 6)(chance); };
    switch (kind) {
    case 0:
        return std::uniform_int_distribution<int64_t>(-1'000'000, 1'000'000)(chance);
    case 1:
        return std::uniform_real_distribution(-10.0, 10.0)(chance);
    case 2:
        return texts[std::uniform_int_distribution<size_t>(0, std::size(texts) - 1)(chance)];
    case 3:
        return chance() % 2 == 0 ? Value() : Value(chance() % 2 == 0);
    case 4: {
        Value list = Value::NewList();
        // May be none at all, so empty lists occur too.
        for (int item = count(); item > 0; --item)
            list.Add(RandomTree(chance, depth + 1));
        return list;
    }
    default: {
        Value dictionary = Value::NewDictionary();
        // Keys come from twelve names, and a repeated one replaces the earlier value, so there can
        // be fewer entries than drawn. C++ leaves open which argument is worked out first, so
        // another compiler may build other trees from the same seed.
        for (int item = count(); item > 0; --item)
            dictionary.Set(fmt::format("k{}", chance() % 12), RandomTree(chance, depth + 1));
        return dictionary;
    }
    }
}

} // namespace

TEST(Json, SplitsTrickyTextsAsAPlainReadingDoes)
{
    // Escapes next to closing quotes, brackets of the wrong kind, and texts cut short. The bytes
    // from 0xDB to 0xFD are the four brackets with the top bit set, which a scan that ignores this
    // bit would mistake for them.
    const std::string cases[] = {
        R"({"a":"\\"})",
        R"({"a":"\\\"","b":1})",
        R"({"a":"x\"y\\\\\"z"})",
        R"({"a":["\"]",{"b":"}"}],"c":{}})",
        R"({"a":[}})",
        R"({"a":{]]})",
        R"({"a":[["]"]]} )",
        "{\"a\":[\"\xDB\xDD\xFB\xFD\"],\"b\":[\x5B\x7B\x5D\x7D]}",
        "{\"a\":[1,2,3,4,5,6,7,8,9,10,11]\n,\t\"bcdefghijklmnop\":\"0123456789abcdef\\\"0123\"}",
        R"({"a":["unended)",
        R"({"a":"ends in a backslash\)",
        R"({"a":"ends in an escaped quote\"})",
        R"({"a":[1,2)",
        R"({"a":1}})",
        R"({"a":)" + std::string(40, '[') + std::string(40, ']') + "}",
        std::string(R"({"a":"zero)") + '\0' + R"(byte","b":[)" + '\0' + "]}",
    };
    // `PlainSplitOf` gives the expected answer, so split and refused texts can stand in one table.
    for (const std::string& text : cases)
        EXPECT_EQ(SplitOf(text, Json::SplitObject(text)), PlainSplitOf(text)) << text;

    // Long texts are read by blocks of 64 bytes: escapes and quotes at and across a block's end, and keys enough for
    // a table of them, one given twice.
    for (size_t before = 56; before <= 72; ++before) {
        const std::string filler(before, 'x');
        for (const std::string& text : {R"({"a":")" + filler + R"("y","b":1})", R"({"a":")" + filler + R"(\","b":1})",
                                        R"({"a":")" + filler + R"(\"\\"})", R"({"a":")" + filler + R"(\)",
                                        R"({"a":")" + filler + R"(\")" + filler + R"("})",
                                        R"({"a":[")" + filler + R"("]"],"b":")" + filler + R"("})"})
            EXPECT_EQ(SplitOf(text, Json::SplitObject(text)), PlainSplitOf(text)) << text;
    }
    // Ends in a comma, so that each check can add its own last member: a new key makes 41, a
    // repeated one is refused.
    std::string many = "{";
    for (int key = 0; key < 40; ++key)
        many += fmt::format(R"("key{}":{},)", key, key);
    EXPECT_EQ(Json::SplitObject(many + R"("last":0})").value().size(), 41u);
    EXPECT_FALSE(Json::SplitObject(many + R"("key17":0})"));
}

TEST(Json, SplitsWhatItWritesAsAParseReadsIt)
{
    std::mt19937 chance(63);
    // Mostly the signs that give an object its structure, so that a replacement often changes how
    // it splits.
    const std::string damage = "\"\\{}[],: x\xC3";
    for (int round = 0; round < 1000; ++round) {
        Value tree = Value::NewDictionary();
        // Counts down through distinct names, so the number of members is known exactly.
        for (int member = std::uniform_int_distribution(0, 8)(chance); member > 0; --member)
            tree.Set(fmt::format("m{}", member), RandomTree(chance, 0));
        const std::string text = round % 2 == 0 ? Json::Write(tree) : Json::WriteIndented(tree);

        const std::optional<std::vector<Json::MemberText>> members = Json::SplitObject(text);
        // An undamaged text must be split. Stopping here also guards the use of `members` below.
        ASSERT_TRUE(members) << text;
        ASSERT_EQ(members->size(), tree.Count()) << text;
        for (const Json::MemberText& member : *members)
            EXPECT_EQ(Json::Parse(member.valueText), std::as_const(tree)[member.key]) << text;

        // And a damaged text as a plain reading splits it, or refuses it.
        for (int mistake = 0; mistake < 20; ++mistake) {
            std::string damaged = text;
            // Even an empty object has two bytes, so `size() - 1` can't wrap around.
            const size_t at = std::uniform_int_distribution<size_t>(0, damaged.size() - 1)(chance);
            // Takes out one byte, cuts the text off, or replaces a byte, in turn. A cut at 0
            // leaves an empty text.
            if (mistake % 3 == 0)
                damaged.erase(at, 1);
            else if (mistake % 3 == 1)
                damaged.resize(at);
            else
                damaged[at] = damage[std::uniform_int_distribution<size_t>(0, damage.size() - 1)(chance)];
            EXPECT_EQ(SplitOf(damaged, Json::SplitObject(damaged)), PlainSplitOf(damaged)) << damaged;
            // The damaged texts also serve to compare the check with the full parse.
            EXPECT_EQ(Json::IsValid(damaged), Json::Parse(damaged).has_value()) << damaged;
        }
    }
}

TEST(Json, ChecksAWholeTextAsAParseDoes)
{
    // Only the agreement of both readers is tested, so the table needs no verdicts. It sits at
    // borders: numbers about to overflow in size or digits, nesting of 128 against 129 and 256
    // against 257, and broken sequences split by an escape.
    const std::string cases[] = {
        "",
        " ",
        "5",
        "\"a\"",
        "null",
        "nul",
        "[true1]",
        "[tru]",
        "{}",
        " {\n\t\"a\" : [ ] ,\r\"b\":{}} ",
        "\f{}",
        "{}\f",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{\"a\":}",
        "{1:2}",
        "[01]",
        "[-]",
        "[-0,-0.0,0.5,-12.25]",
        "[1.]",
        "[.5]",
        "[+1]",
        "[1e5,1E+2,1e-2]",
        "[1e400]",
        "[0e400]",
        "[123456789012345678]",
        "[1234567890123456789]",
        "[9223372036854775807,9223372036854775808,-9223372036854775809]",
        "[0.000000000000000000000000000001]",
        "[0.0000000000000000000000000000001]",
        "[1" + std::string(400, '0') + "]",
        "[0." + std::string(400, '0') + "1]",
        R"(["\"\\\/\b\f\n\r\t"])",
        R"(["\u0041\u00e9"])",
        R"(["\ud800"])",
        R"(["\ud83d\ude00"])",
        R"(["\udc00"])",
        R"(["\x"])",
        R"(["\)",
        "[\"\t\"]",
        "[\"\x7F\"]",
        "[\"\xC3\xA9\xD0\x96\xF0\x9F\x98\x80\"]",
        "[\"\xC3(\"]",
        "[\"\xC0\x80\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]",
        "{\"\xC3\":1}",
        "[\"a\\n\xC3\"]",
        "[\"\xC3\\n\xA9\"]",
        std::string("[\"a\0b\"]", 7),
        std::string("[1]\0", 4),
        std::string("[1\0]", 4),
        "\xEF\xBB\xBF[1]",
        std::string(128, '[') + std::string(128, ']'),
        std::string(129, '[') + std::string(129, ']'),
        std::string(256, '[') + std::string(256, ']'),
        std::string(257, '[') + std::string(257, ']'),
        std::string(128, '[') + std::string(127, ']'),
        "[[]]]",
        "[1 2]",
        "[\"a\" \"b\"]",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(Json::IsValid(text), Json::Parse(text).has_value()) << testing::PrintToString(text);

    // Written trees with a piece put in, taken out or put in place of another, many of them still valid.
    const std::string pieces[] = {"{",
                                  "}",
                                  "[",
                                  "]",
                                  ",",
                                  ":",
                                  "\"",
                                  "\\",
                                  "\\u00e9",
                                  "\\ud800",
                                  "\\n",
                                  "\\q",
                                  "0",
                                  "-",
                                  ".",
                                  "e",
                                  "1e3",
                                  "01",
                                  "7",
                                  "00000000000000000000",
                                  "true",
                                  "nul",
                                  " ",
                                  "\n",
                                  "\f",
                                  "\x01",
                                  "\x7F",
                                  "\xC3",
                                  "\xA9",
                                  "\xC3\xA9",
                                  "\xED\xA0\x80",
                                  std::string(1, '\0')};
    std::mt19937 chance(64);
    for (int round = 0; round < 4000; ++round) {
        const std::string text =
            round % 2 == 0 ? Json::Write(RandomTree(chance, 0)) : Json::WriteIndented(RandomTree(chance, 0));
        for (int mistake = 0; mistake < 10; ++mistake) {
            std::string damaged = text;
            // May be the end itself, where a piece can still be put in.
            const size_t at = std::uniform_int_distribution<size_t>(0, damaged.size())(chance);
            const std::string& piece = pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(chance)];
            // Puts a piece in, takes out as many bytes as it has, or puts it in place of one. At
            // the end the last two stay within bounds: nothing is erased, and a replacement
            // appends.
            if (mistake % 3 == 0)
                damaged.insert(at, piece);
            else if (mistake % 3 == 1)
                damaged.erase(at, piece.size());
            else
                damaged.replace(at, 1, piece);
            // Stops at the first disagreement, of up to 40,000 texts.
            ASSERT_EQ(Json::IsValid(damaged), Json::Parse(damaged).has_value()) << testing::PrintToString(damaged);
        }
    }
}

TEST(Json, MergePatchLeavesItsTargetAlone)
{
    const Value target = *Json::Parse(R"({"a":{"b":1,"c":2},"d":[1,2],"e":{"f":1}})");
    // A null removes `b`. The null inside the new `x` has nothing to remove and is dropped,
    // leaving `{}`. Lists aren't merged but replaced.
    Value merged = Json::MergePatch(target, *Json::Parse(R"({"a":{"b":null,"x":{"y":null}},"d":[3]})"));
    EXPECT_EQ(Json::Write(merged), R"({"a":{"c":2,"x":{}},"d":[3],"e":{"f":1}})");
    // Even `e`, which the patch didn't touch, must not be shared with the target, or this change
    // would reach it.
    merged.At("e").Set("f", 2);
    EXPECT_EQ(target["e"]["f"], 1);
    EXPECT_EQ(target["a"].Count(), 2);
}

TEST(Value, CopiesShareTheirContainers)
{
    Value document = ValueDictionary{{"items", ValueList{1}}};
    const Value clone = document.Clone();
    // A copy of the value, but the same list: what is added through it shows in `document`, though
    // not in the clone made before.
    Value items = document["items"];
    items.Add(2);
    EXPECT_EQ(document["items"].Count(), 2);
    EXPECT_EQ(clone["items"].Count(), 1);

    // Leaves the list held by `document` alone. The next line assigns a part of the dictionary to
    // the variable holding it, so the part must survive the release of its old owner.
    items = {};
    document = document["items"];
    EXPECT_EQ(document, (ValueList{1, 2}));
}

TEST(Value, ACloneIsATreeOfItsOwnInTheSameOrder)
{
    Value document = Value::NewDictionary();
    // Goes from k20 down to k1, so that keeping the order can't be confused with sorting.
    for (int key = 20; key > 0; --key)
        document.Set(fmt::format("k{}", key), ValueDictionary{{"list", ValueList{key, "text of more than a word"}}});
    Value clone = document.Clone();
    EXPECT_EQ(Json::Write(clone), Json::Write(document));
    EXPECT_EQ(clone["k3"]["list"][1], "text of more than a word") << "a large dictionary's keys are found in its clone";

    // Changes a nested list, a known key and a new one. None may reach the original, and just the
    // new key adds to the count: 21.
    clone.At("k3").At("list").Add(3);
    clone.Set("k20", 0);
    clone.Set("k0", 0);
    EXPECT_EQ(document["k3"]["list"].Count(), 2);
    EXPECT_TRUE(Json::Write(clone).starts_with(R"({"k20":0,"k19")")) << "a key that is set again keeps its place";
    EXPECT_FALSE(document.Has("k0"));
    EXPECT_EQ(clone.Count(), 21);
}

TEST(Value, ReadsStrictlyOrLeniently)
{
    const Value value = ValueDictionary{{"text", "12"}, {"half", 2.5}, {"big", 1LL << 40}, {"flag", true}};
    // The `As` readings take no other kind and no number too large for an int. The `To` readings
    // convert: the text "12" gives 12, 2.5 is cut to 2, and 2 to the 40th gives no value.
    EXPECT_THROW(value["text"].AsInt(), ValueError);
    EXPECT_THROW(value["big"].AsInt(), ValueError);
    // `At` insists on the key, while `[]` on an absent one gives an empty value.
    EXPECT_THROW(value.At("absent"), std::out_of_range);
    EXPECT_EQ(value["text"].ToInt(), 12);
    EXPECT_EQ(value["half"].ToInt(), 2);
    EXPECT_FALSE(value["big"].ToInt());
    EXPECT_EQ(value["text"].ToRequiredInt(), 12);
    EXPECT_THROW(value["absent"].ToRequiredInt(), ValueError);
    EXPECT_EQ(value["flag"].ToString(), "True");
    // An empty value can be looked into further, by index or key, so a long path needs just one
    // fallback at its end.
    EXPECT_EQ(value["absent"][3]["deeper"].IntOr(-1), -1);
}

} // namespace engine
