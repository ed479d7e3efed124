#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Widget.h"

#include <memory>
#include <string>

namespace engine {

class Font;
class GlyphAtlas;
struct TextStyle;

/// Shows a text in one of the theme's styles. Its anchor also aligns its lines.
class Label : public Widget {
public:
    void Describe(Fields& field) override;

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// What a player reads: the text without its colour codes.
    std::string PlainText() const;

    void SetStyle(std::string name);
    const std::shared_ptr<Font>& GetFont() const;
    /// Null goes back to the style's.
    void SetFont(const std::shared_ptr<Font>& value);
    bool HasCharacter(char32_t character) const;
    float FontSize() const;
    void SetFontSize(float value);

    /// 0 does not wrap. Switching wrapping off keeps the width.
    float WrapWidth() const { return wrapWidth; }
    void SetWrapWidth(float width) { wrapWidth = width; }
    bool Wraps() const { return wraps; }
    void SetWraps(bool value) { wraps = value; }

    /// A text that is wider is made smaller; 0 leaves it.
    float FitWidth() const { return fitWidth; }
    void SetFitWidth(float width) { fitWidth = width; }

    /// Characters beyond this number do not show; 0 is any number.
    int MaxCharacters() const { return maxCharacters; }
    void SetMaxCharacters(int count) { maxCharacters = count; }

    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float factor) { lineSpacing = factor; }

    /// Whether "^Crrggbbaa" and "^crgba" colour what follows them, and "^^" is a caret. A code's colour replaces the
    /// label's, but for the label's alpha.
    bool HasColorCodes() const { return colorCodes; }
    void SetColorCodes(bool on) { colorCodes = on; }

    /// The `LocalArea` that the label would have with that text.
    Rect Measure(std::string_view other) const;
    const TextLayout& Layout() const;
    TextFormat Format() const;

    /// Sets the wrap width of a label that has one, and else the width to fit.
    void Stretch(std::optional<float> width, std::optional<float> height) override;

    Event<Ref<Label>> textChanged;
    /// Also for the size and the style.
    Event<Ref<Label>> fontChanged;
    Event<Ref<Label>> scaleChanged;

protected:
    void OnWake() override;
    Rect UnscaledArea() const override { return Layout().area; }
    Color DefaultColor() const override;
    void OnScaleChanged() override;
    std::span<const Quad> Paint(QuadStyle& style, float pixelsPerUnit) override;
    bool SnapsToPixels() const override { return true; }

private:
    const TextStyle& Style() const;
    bool BuildQuads(float pixelsPerUnit);
    void AddShadow(Vector2 offset);

    std::string text;
    std::string key;
    std::string styleName = "body";
    std::string fontName;
    std::optional<float> size;
    std::optional<bool> capitals;
    std::optional<bool> shadow;
    float wrapWidth = 0;
    float fitWidth = 0;
    float lineSpacing = 1;
    int maxCharacters = 0;
    bool wraps = true;
    bool colorCodes = false;
    bool strikeCodes = false;

    mutable const TextStyle* style = nullptr;
    mutable TextLayout layout;
    mutable std::optional<TextFormat> laidOutWith; ///< None when the text has changed since.
    mutable bool layoutIsNew = true;
    std::shared_ptr<GlyphAtlas> atlas;
    float paintedDensity = 0;
    Color paintedColor;
};

} // namespace engine
