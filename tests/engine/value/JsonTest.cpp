#include "engine/value/Json.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace engine {

TEST(Json, KeepsKindsAndTheOrderOfKeys)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"z": 1, "a": [1.0, 1e2, -0.1, null, true], "m": {}})", R"({"z":1,"a":[1.0,100.0,-0.1,null,true],"m":{}})"},
        {R"("a\/b \u0416\ud83d\ude00\u0000\n")", R"("a/b Ж😀\u0000\n")"},
        {"[9223372036854775807,9223372036854775808]", "[9223372036854775807,9.223372036854776e+18]"},
        {"0.30000000000000004", "0.30000000000000004"},
        {"\xEF\xBB\xBF{\"a\":1,\"b\":2,\"a\":3}", R"({"a":3,"b":2})"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(Json::Write(Json::Parse(text).value()), written);
}

TEST(Json, WritesLongTextsAndListsByteForByte)
{
    std::string quotes = "\"";
    std::string numbers;
    Value list = Value::NewList();
    for (int count = 0; count < 3000; ++count) {
        quotes += "\\\"";
        list.Add(count * 1'000'003LL);
        numbers += fmt::format("{}{}", count == 0 ? "" : ",", count * 1'000'003LL);
    }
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

TEST(Json, ThreadsWriteBesideEachOther)
{
    // Each thread writes into a buffer of its own, kept between its documents unless it grew too large.
    const Value small = ValueDictionary{{"nick", "Ж\n"}, {"scores", ValueList{1, 2.5, nullptr}}};
    const Value large = ValueList{std::string(700'000, '\x01')};
    const std::string smallText = Json::Write(small);
    const std::string largeText = Json::Write(large);
    std::vector<std::thread> threads;
    std::atomic<int> wrong = 0;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([&] {
            for (int round = 0; round < 2000; ++round)
                wrong += (round % 500 == 0 && Json::Write(large) != largeText) + (Json::Write(small) != smallText);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(largeText.size(), 700'000 * 6 + 4) << "each byte written as \\u0001";
}

TEST(Json, TakesTheTextsOfKnownPartsAsTheyStand)
{
    const Value line = ValueDictionary{{"id", 7}, {"text", "Ж\n"}};
    const Value list = ValueList{1, ValueList{}};
    const Value tree = ValueDictionary{{"lines", ValueList{line, line}}, {"list", list}, {"copy", line.Clone()}};
    const std::string whole = Json::Write(tree);

    Json::WrittenParts written;
    written.Add(line, std::make_shared<const std::string>(Json::Write(line)));
    written.Add(list, std::make_shared<const std::string>(Json::Write(list)));
    EXPECT_EQ(Json::Write(tree, written), whole);

    // A part that is known is not walked again, and a clone of it is no part of it.
    written.Add(line, std::make_shared<const std::string>(R"({"kept":1})"));
    EXPECT_EQ(Json::Write(tree, written),
              R"({"lines":[{"kept":1},{"kept":1}],"list":[1,[]],"copy":{"id":7,"text":"Ж\n"}})");
    EXPECT_EQ(Json::Write(Value(ValueList{Value(), 1}), written), "[null,1]");
}

TEST(Json, RefusesWhatIsMalformed)
{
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
    for (const std::string& text : cases)
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);

    std::string error;
    Json::Parse("{\n\"a\": 1,\n oops}", &error);
    EXPECT_TRUE(error.starts_with("line 3: ")) << error;
}

TEST(Json, WritesOnlyValidText)
{
    EXPECT_EQ(Json::Write(ValueList{0.1f, NAN, "a\xFF"}), "[0.1,null,\"a\uFFFD\"]");
    Value loop = Value::NewDictionary();
    loop.Set("self", loop);
    EXPECT_THROW(Json::Write(loop), ValueError);
    loop.Remove("self");
}

TEST(Json, SplitsAnObjectIntoItsMembersUnread)
{
    const auto members = Json::SplitObject(R"( {"a": 1, "b" :{"c": "}\"]", "d": [{}]}, "e":[1,[2]] ,"f":tru} )");
    ASSERT_TRUE(members);
    std::vector<std::string> split;
    for (const Json::MemberText& member : *members)
        split.push_back(fmt::format("{}={}|{}", member.key, member.keyText, member.valueText));
    EXPECT_EQ(split, (std::vector<std::string>{R"(a="a"|1)", R"(b="b"|{"c": "}\"]", "d": [{}]})", R"(e="e"|[1,[2]])",
                                               R"(f="f"|tru)"}))
        << "a value is only skipped, and what it holds is checked when it is parsed";
    EXPECT_TRUE(Json::SplitObject(" {} ").value().empty());

    for (const char* text : {"", "[1]", "\"a\"", R"({"a":1,"a":2})", R"({"\u0061":1})", "{\"\xC3\xA9\":1}",
                             R"({"a":1} x)", R"({"a":[1})", R"({"a":"x})", R"({"a":})", R"({"a" 1})", R"({"a":1,})"})
        EXPECT_FALSE(Json::SplitObject(text)) << text;
}

TEST(Json, MergePatchLeavesItsTargetAlone)
{
    const Value target = *Json::Parse(R"({"a":{"b":1,"c":2},"d":[1,2],"e":{"f":1}})");
    Value merged = Json::MergePatch(target, *Json::Parse(R"({"a":{"b":null,"x":{"y":null}},"d":[3]})"));
    EXPECT_EQ(Json::Write(merged), R"({"a":{"c":2,"x":{}},"d":[3],"e":{"f":1}})");
    merged.At("e").Set("f", 2);
    EXPECT_EQ(target["e"]["f"], 1);
    EXPECT_EQ(target["a"].Count(), 2);
}

TEST(Value, CopiesShareTheirContainers)
{
    Value document = ValueDictionary{{"items", ValueList{1}}};
    const Value clone = document.Clone();
    Value items = document["items"];
    items.Add(2);
    EXPECT_EQ(document["items"].Count(), 2);
    EXPECT_EQ(clone["items"].Count(), 1);

    items = {};
    document = document["items"];
    EXPECT_EQ(document, (ValueList{1, 2}));
}

TEST(Value, ACloneIsATreeOfItsOwnInTheSameOrder)
{
    Value document = Value::NewDictionary();
    for (int key = 20; key > 0; --key)
        document.Set(fmt::format("k{}", key), ValueDictionary{{"list", ValueList{key, "text of more than a word"}}});
    Value clone = document.Clone();
    EXPECT_EQ(Json::Write(clone), Json::Write(document));
    EXPECT_EQ(clone["k3"]["list"][1], "text of more than a word") << "a large dictionary's keys are found in its clone";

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
    EXPECT_THROW(value["text"].AsInt(), ValueError);
    EXPECT_THROW(value["big"].AsInt(), ValueError);
    EXPECT_THROW(value.At("absent"), std::out_of_range);
    EXPECT_EQ(value["text"].ToInt(), 12);
    EXPECT_EQ(value["half"].ToInt(), 2);
    EXPECT_FALSE(value["big"].ToInt());
    EXPECT_EQ(value["text"].ToRequiredInt(), 12);
    EXPECT_THROW(value["absent"].ToRequiredInt(), ValueError);
    EXPECT_EQ(value["flag"].ToString(), "True");
    EXPECT_EQ(value["absent"][3]["deeper"].IntOr(-1), -1);
}

} // namespace engine
