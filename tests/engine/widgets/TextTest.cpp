/*
 * Checks how text is broken into lines, coloured, struck out and measured, and how labels,
 * translation, fonts and the glyph atlas build on that. Most layout cases use a monospaced font,
 * so that widths can be given in characters, and turn the finished layout back into a string with
 * bars at the line starts. Expected results are thereby readable as text instead of as
 * coordinates.
 */
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/Translator.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Every character of this font is equally wide.
TextFormat Mono(float wrapCharacters = 0)
{
    // The advance is relative to the font size, hence the factor of 10. With 0 characters the wrap
    // width is 0, which leaves lines unwrapped.
    const Font* font = Theme::FontNamed("mono").get();
    return {.font = font,
            .size = 10,
            .wrapWidth = wrapCharacters * font->GlyphFor('a').advance * 10,
            .anchor = Anchor::TopLeft,
            .colorCodes = true};
}

/// With a bar where a line begins.
std::string Shown(const TextLayout& layout)
{
    std::string shown;
    for (size_t i = 0; i < layout.characters.size(); ++i) {
        // A new line is recognised by a change of pen height. The newline character itself remains
        // at the end of its line, so "a\nbc" shows as "a\n|bc".
        if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y)
            shown += '|';
        shown += Text::Encode(layout.characters[i].code);
    }
    return shown;
}

} // namespace

TEST(TextLayout, BreaksLinesAndReadsColorCodes)
{
    const struct {
        const char* text;
        const char* shown;
        // Width of the widest line in characters. Spaces at a line's end do not count: "one two "
        // is 7 wide, and in "one     three" the second line is the widest with 5.
        int widest;
    } cases[] = {
        {"one two three", "one two |three", 7},
        {"one     three", "one     |three", 5},
        {"unbreakable", "unbreaka|ble", 8},
        {"a\nbc", "a\n|bc", 2},
        {"^CFF0000FFred^c0f0f ok", "red ok", 6},
        {"^^Cff0000", "^Cff0000", 8},
        {"^CFF00", "^CFF00", 6},
        {"^cxyzw^", "^cxyzw^", 7},
        {"a\xFF\xC3", "a\uFFFD\uFFFD", 3},
    };
    const float unit = TextLayout::Make("a", Mono()).area.width;
    for (const auto& [text, shown, widest] : cases) {
        // Room for eight characters, with half a character to spare so that rounding cannot decide
        // a break: "unbreakable" splits after its eighth letter.
        const TextLayout layout = TextLayout::Make(text, Mono(8.5f));
        EXPECT_EQ(Shown(layout), shown);
        EXPECT_NEAR(layout.area.width, widest * unit, 0.01f) << text;
    }

    const TextLayout colored = TextLayout::Make("a^CFF000080b^c0f0fc", Mono());
    EXPECT_EQ(colored.characters[0].color, std::nullopt);
    // Eight digits after ^C give red, green, blue and alpha, with 80 hexadecimal being 128. The ^c
    // form has one digit for each, so 0f0f is opaque green.
    EXPECT_EQ(colored.characters[1].color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(colored.characters[2].color, Color::GREEN);
    // Text that looks like a code must come back unchanged after escaping and stripping.
    EXPECT_EQ(StripColorCodes(EscapeColorCodes("^c000f^^")), "^c000f^^");
}

TEST(TextLayout, BreaksBetweenIdeographsButKeepsMarksAndUnitsWithTheirNeighbours)
{
    // Enough to absorb rounding, too little to let another ideograph onto the line.
    const float slack = TextLayout::Make("加", Mono()).area.width / 4;
    const struct {
        const char* text;
        const char* room; ///< What the first line has room for.
        // A closing mark may not begin a line and an opening one may not end it, so a neighbour
        // moves along: "加入申請。" has room for four characters but breaks after three. Likewise a
        // number is not parted from its unit, even across a space.
        const char* shown;
    } cases[] = {
        // A Japanese sentence with a name in it fills its first line rather than leaving the name's first word alone.
        {"Iron Ravensに加入申請", "Iron Ravensに加入", "Iron Ravensに加入|申請"},
        {"加入申請。", "加入申請", "加入申|請。"},
        {"加入「申請」", "加入「", "加入|「申|請」"},
        {"获得了“粉", "获得了“", "获得了|“粉"},
        {"粉碎机”", "粉碎机", "粉碎|机”"},
        {"正在连接...", "正在连接", "正在连|接..."},
        {"リストは2 分ごとに", "リストは2 ", "リストは|2 分ごとに"},
        {"残り30秒", "残り30", "残り|30秒"},
        {"残り３０秒", "残り３０", "残り|３０秒"},
        // Narrower than one character, a line still takes one, even a mark that should not begin it.
        {"加入。", "", "加|入|。"},
        {"목록은 5 분마다", "목록은 5 ", "목록은 |5 분마다"},
        {"Горячее предложение", "Горячее пред", "Горячее |предложение"},
    };
    for (const auto& [text, room, shown] : cases) {
        TextFormat format = Mono();
        // The room is measured unwrapped in the same font. An empty room leaves only the slack,
        // less than one character.
        format.wrapWidth = TextLayout::Make(room, Mono()).area.width + slack;
        EXPECT_EQ(Shown(TextLayout::Make(text, format)), shown) << text;
    }
}

TEST(TextLayout, StrikesOutWhatStandsBetweenItsMarksOnlyWhenAsked)
{
    TextFormat format = Mono();
    format.strikeCodes = true;
    // The last mark has nothing after it to strike, yet it is still removed from the text.
    const TextLayout struck = TextLayout::Make("<s>1 500</s> 900<s>", format);
    EXPECT_EQ(Shown(struck), "1 500 900");
    std::string marks;
    for (const TextLayout::Character& character : struck.characters)
        marks += character.isStruck ? 's' : '-';
    // Five characters of "1 500" are struck, and the four of " 900" are not.
    EXPECT_EQ(marks, "sssss----");
    EXPECT_EQ(StripStrikeCodes("<s>1 500</s> 900"), "1 500 900");

    EXPECT_EQ(Shown(TextLayout::Make("<s>1</s>", Mono())), "<s>1</s>");
}

TEST(Label, BoundsAreRightInsideItsEventAndWhileHidden)
{
    const Ref<SceneObject> object = SceneObject::Create("Label");
    object->SetActive(false);
    object->SetPosition({100, 0, 0});
    const Ref<Label> label = object->Add<Label>();
    label->SetAnchor(Anchor::Right);

    std::vector<Bounds> seen;
    // Reads the bounds from inside the event, so the label must already measure its new text when
    // it raises it.
    label->textChanged += {label, [&] { seen.push_back(label->WorldBounds()); }};
    const float measured = label->Measure("Привет").width;
    label->SetText("Привет");
    // Setting the same text again raises no event, so only one entry is expected.
    label->SetText("Привет");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_GT(measured, 60);
    EXPECT_FLOAT_EQ(seen[0].size.x, measured);
    // Anchored at its right, the text ends at the object's x of 100 and grows to the left.
    EXPECT_FLOAT_EQ(seen[0].Max().x, 100);

    // The text is more than 60 wide, so it has to shrink to fit.
    label->SetFitWidth(40);
    EXPECT_FLOAT_EQ(label->WorldBounds().size.x, 40);
    label->SetMaxCharacters(1);
    EXPECT_LT(label->WorldBounds().size.x, 30);
}

TEST(Label, HandsItsKeyToTheTranslatorUnlessCodeHasGivenItAText)
{
    // Wraps the key in brackets, so that a text which went through the translator can be told from
    // a bare key.
    struct Brackets final : Translator {
        void Keep(SceneObject& object, const std::string& key) override { object.Get<Label>()->SetText(Text(key, {})); }
        std::string Text(std::string_view key, const std::vector<std::string>& parameters) const override
        {
            return "<" + std::string(key) + (parameters.empty() ? "" : " " + parameters[0]) + ">";
        }
    } brackets;
    // With no translator installed the key itself is the result.
    EXPECT_EQ(Translator::Translate("lblBuy"), "lblBuy");
    Translator::Install(&brackets);
    EXPECT_EQ(Translator::Translate("lblPrice", {"450"}), "<lblPrice 450>");

    const Ref<SceneObject> original = SceneObject::CreateOutsideScene("Label");
    Fields fields;
    original->Add<Label>()->Describe(fields);
    fields.Read(ContentNode::Parse("{ key: lblBuy }", "test"), typeid(Label));

    EXPECT_EQ(original->Copy()->Get<Label>()->Text(), "<lblBuy>");
    original->Get<Label>()->SetText("450");
    // A text set by code is carried over to the copy and wins over the key that is still there.
    EXPECT_EQ(original->Copy()->Get<Label>()->Text(), "450");
    // The translator is a local object and must be uninstalled before it goes out of scope, or
    // later tests would call into a dead one.
    Translator::Install(nullptr);
}

TEST(Font, FallsBackAndLogsWhatIsMissingOnce)
{
    CapturedLog log;
    const Font broken("broken", "/no/such/font.ttf");
    // The font's file does not exist, so this character can only come from a fallback font.
    EXPECT_TRUE(broken.HasCharacter(U'Я'));
    EXPECT_TRUE(Theme::FontNamed("body")->HasCharacter(U'א'));
    // A private-use code point, for which ordinary fonts have no glyph.
    EXPECT_FALSE(broken.HasCharacter(U'\U0010FFF0'));

    TextLayout::Make("\U0010FFF0\U0010FFF0", Mono());
    EXPECT_EQ(log.Count("cannot be opened"), 1);
    // The character was asked for above and then laid out twice, but is reported a single time.
    EXPECT_EQ(log.Count("U+10FFF0"), 1);
}

TEST(GlyphAtlas, IsReplacedWhenItRunsFull)
{
    const auto first = GlyphAtlas::Current();
    const Glyph& glyph = Theme::FontNamed("body")->GlyphFor('W');
    float size = 200;
    // Each half step in size needs another entry, until the atlas has no room left and Find gives
    // null.
    while (first->Find(glyph, size, 0))
        size += 0.5f;
    EXPECT_NE(GlyphAtlas::Current(), first);
    // The new atlas takes the very glyph and size that the full one turned down.
    EXPECT_NE(GlyphAtlas::Current()->Find(glyph, size, 0), nullptr);
}
