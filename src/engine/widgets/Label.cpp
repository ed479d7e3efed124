/*
 * Lays out a text and turns it into glyph quads, and caches both. The layout is remade when the
 * format built from the label's settings and style differs from the one last used, so simple
 * setters need not mark anything as stale. Painting brings the layout up to date first, then
 * rebuilds the quads if the layout, density, colour or atlas has changed.
 */
#include "engine/widgets/Label.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/GlyphQuads.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/Translator.h"

namespace engine {

REGISTER_COMPONENT(Label);

void Label::Describe(Fields& field)
{
    Widget::Describe(field);
    field("text", text);
    field("key", key);
    field("style", styleName);
    field("font", fontName);
    field("size", size);
    field("capitals", capitals);
    field("shadow", shadow);
    field("wrapWidth", wrapWidth);
    field("wraps", wraps);
    field("fitWidth", fitWidth);
    field("lineSpacing", lineSpacing);
    field("maxCharacters", maxCharacters);
    field("colorCodes", colorCodes);
    field("strikeCodes", strikeCodes);
    // The fields may have brought another style or text. An empty `laidOutWith` forces a new
    // layout and with it new quads, which also covers a changed shadow.
    style = nullptr;
    laidOutWith.reset();
}

void Label::OnWake()
{
    if (key.empty())
        return;
    // Taking the key out means it is used once. Without a translator the key itself becomes the
    // text.
    const std::string asked = std::exchange(key, {});
    if (Translator* const translator = Translator::Current())
        translator->Keep(Object(), asked);
    else
        SetText(asked);
}

void Label::SetText(std::string value)
{
    // A text that code sets before the label is first shown stands.
    key.clear();
    if (value == text)
        return;
    text = std::move(value);
    // The format does not hold the text, so comparing formats alone would keep the old layout.
    laidOutWith.reset();
    textChanged(this);
}

std::string Label::PlainText() const
{
    const std::string plain = strikeCodes ? StripStrikeCodes(text) : text;
    return colorCodes ? StripColorCodes(plain) : plain;
}

const TextStyle& Label::Style() const
{
    if (!style)
        style = &Theme::StyleNamed(styleName);
    return *style;
}

void Label::SetStyle(std::string name)
{
    if (name == styleName)
        return;
    styleName = std::move(name);
    style = nullptr;
    // Two styles can give equal formats yet differ in shadow, which `Paint` does not compare.
    quadsAreStale = true;
    fontChanged(this);
}

const std::shared_ptr<Font>& Label::GetFont() const
{
    return fontName.empty() ? Style().font : Theme::FontNamed(fontName);
}

void Label::SetFont(const std::shared_ptr<Font>& value)
{
    const Font* before = GetFont().get();
    fontName = value ? value->Name() : "";
    // Compares the fonts in effect, not their names: naming the font that the style already gives
    // raises nothing.
    if (GetFont().get() != before)
        fontChanged(this);
}

bool Label::HasCharacter(char32_t character) const
{
    return GetFont()->HasCharacter(character);
}

float Label::FontSize() const
{
    return size ? *size : Style().size;
}

void Label::SetFontSize(float value)
{
    // A label without a size of its own that is given its style's size stores nothing, and so goes
    // on following the style.
    if (value == FontSize())
        return;
    size = value;
    fontChanged(this);
}

Color Label::DefaultColor() const
{
    return Style().color;
}

void Label::OnScaleChanged()
{
    scaleChanged(this);
}

TextFormat Label::Format() const
{
    const TextStyle& look = Style();
    return {.font = GetFont().get(),
            .size = FontSize(),
            .tracking = look.tracking,
            .lineSpacing = lineSpacing,
            .wrapWidth = wraps ? wrapWidth : 0,
            .fitWidth = fitWidth,
            .maxCharacters = maxCharacters,
            .anchor = anchor,
            .capitals = capitals.value_or(look.capitals),
            .colorCodes = colorCodes,
            .strikeCodes = strikeCodes,
            .scriptFont = Font::ScriptFontIndex()};
}

const TextLayout& Label::Layout() const
{
    if (const TextFormat format = Format(); laidOutWith != format) {
        layout = TextLayout::Make(text, format);
        laidOutWith = format;
        layoutIsNew = true;
    }
    return layout;
}

Rect Label::Measure(std::string_view other) const
{
    // Works on a layout of its own, so measuring leaves the cached one alone.
    return Scaled(TextLayout::Make(other, Format()).area);
}

void Label::Stretch(std::optional<float> width, std::optional<float>)
{
    // The stored widths apply before scaling: 300 asked for at scale 2 is kept as 150. The floor
    // of 1 matters because 0 would switch wrapping or fitting off.
    if (width)
        (wrapWidth > 0 ? wrapWidth : fitWidth) = std::max(*width / std::max(std::abs(scale.x), 1e-6f), 1.f);
}

bool Label::BuildQuads(float pixelsPerUnit)
{
    quads.clear();
    // Glyphs are made for the pixels they cover, at the larger of the two scales, and `scale /
    // density` turns their pixels back into units. At 1.25 pixels per unit and scale (2, 1), the
    // density is 2.5 and a glyph pixel spans (0.8, 0.4) units.
    const float density = pixelsPerUnit * std::max(std::abs(scale.x), std::abs(scale.y));
    if (!AddGlyphQuads(*atlas, layout, density, scale / density, paintedColor, quads))
        return false;
    AddStrikeQuads(*atlas, layout, GetFont()->GlyphFor(U'-'), density, scale / density, paintedColor, quads);
    // The shadow is offset by a twentieth of the text size in whole pixels, but at least one: 40
    // pixels give 2, and 8 pixels give 1.
    if (const float pixelSize = layout.size * density; pixelSize >= 1 && shadow.value_or(Style().shadow))
        AddShadow(Vector2(1, -1) * std::max(Round(pixelSize / 20), 1.f) * scale / density);
    return true;
}

void Label::AddShadow(Vector2 offset)
{
    std::vector<Quad> shade = quads;
    for (Quad& quad : shade) {
        for (QuadVertex& corner : quad.corners) {
            corner.position += Vector3(offset, 0);
            corner.color = {0, 0, 0, static_cast<std::uint8_t>(corner.color.a * 3 / 4)};
        }
    }
    // The shade goes to the front of the list so that it is drawn first and lies under the text.
    quads.insert(quads.begin(), shade.begin(), shade.end());
}

std::span<const Quad> Label::Paint(QuadStyle& quadStyle, float pixelsPerUnit)
{
    // `BuildQuads` reads the `layout` member directly, so it must be current before the test
    // below, which also needs `layoutIsNew` to be up to date.
    Layout();
    const Color own = GetColor();
    if (quadsAreStale || layoutIsNew || pixelsPerUnit != paintedDensity || own.WithAlpha(1) != paintedColor ||
        atlas != GlyphAtlas::Current()) {
        quadsAreStale = layoutIsNew = false;
        paintedDensity = pixelsPerUnit;
        paintedColor = own.WithAlpha(1);
        // If the atlas runs full halfway, the second try has an empty one.
        for (int tries = 0; tries < 2; ++tries) {
            atlas = GlyphAtlas::Current();
            if (BuildQuads(pixelsPerUnit))
                break;
        }
    }
    quadStyle.texture = &atlas->GetTexture();
    // The label's alpha is kept out of the quads and applied here, so a fade does not rebuild
    // them.
    quadStyle.tint = Color::WHITE.WithAlpha(own.a);
    return quads;
}

} // namespace engine
