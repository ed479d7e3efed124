/*
 * Changes the text, picture, color or scale of widgets, singly or in groups, and prepares strings
 * for labels. The loops over groups pass over empty slots, so a partly filled list will do. Text
 * is cut by the Text functions, which count in characters.
 */
#include "game/core/tools/WidgetTools.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/logging/Log.h"

namespace HelpTools {

void ClampLabelText(const Ref<Label>& label, float width)
{
    if (!label) {
        Log::Error("ClampLabelText. lbl is NULL!");
        return;
    }

    std::string text = label->Text();
    // Drops one character from the end and measures again until the text fits. The test for empty
    // text ends the loop even if no width would be enough.
    while (!text.empty() && label->Measure(text).width > width)
        text = Text::Left(text, Text::Length(text) - 1);
    // The label is written to only if something was cut off.
    if (text != label->Text())
        label->SetText(text);
}

std::string ToInlineColorFormatString(Color color, std::string_view prefix)
{
    // Two hex digits per channel for values from 0 to 1; a channel of 2 would give 510, which
    // takes three digits.
    const auto hex = [](float channel) { return ToText(ToInt(channel * 255), "X2"); };
    // Opaque red with the prefix # becomes #FF0000FF, with alpha last.
    return Format("{0}{1}{2}{3}{4}", prefix, hex(color.r), hex(color.g), hex(color.b), hex(color.a));
}

std::string MakeFirstLetterBigAndSmallAnother(std::string_view text)
{
    const std::string lower = Text::Lower(text);
    // Everything is lowered first and then the first letter raised: hELLO becomes Hello. Empty
    // text returns early, as it has no first letter.
    return lower.empty() ? lower : Text::Upper(Text::Left(lower, 1)) + Text::Substring(lower, 1);
}

void SetTextToAllLabelsInCollection(const std::vector<Ref<Label>>& labels, std::string_view text)
{
    for (const Ref<Label>& label : labels) {
        if (label)
            label->SetText(std::string(text));
    }
}

void SetSpriteToAllSpritesInCollection(const std::vector<Ref<Sprite>>& sprites, std::string_view spriteName)
{
    for (const Ref<Sprite>& sprite : sprites) {
        // An empty name leaves the pictures as they are.
        if (sprite && !spriteName.empty())
            sprite->SetPicture(spriteName);
    }
}

void SetColorToAllSpritesInCollection(const std::vector<Ref<Sprite>>& sprites, Color color)
{
    SetColorToAllInterfaceElementsInCollection(sprites, color);
}

void SetScaleToAllSpritesInCollection(const std::vector<Ref<Sprite>>& sprites, Vector3 scale)
{
    // Sprites are scaled in two dimensions, so z is dropped.
    SetScaleToAllSpritesInCollection(sprites, scale.x, scale.y);
}

void SetScaleToAllSpritesInCollection(const std::vector<Ref<Sprite>>& sprites, float x, float y)
{
    for (const Ref<Sprite>& sprite : sprites) {
        if (sprite)
            sprite->SetScale({x, y});
    }
}

} // namespace HelpTools
