#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"
#include "game/core/tools/HierarchyTools.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// Interface texts, and groups of widgets. Empty slots of a group are passed over.
namespace HelpTools {

using MiscToolsCommon::GetSceneObjectPath;

/// Cuts characters off the end until the text fits. No ellipsis is added.
void ClampLabelText(const Ref<Label>& label, float width);

/// The code that colours the rest of a label's text: "^CFF7F00FF".
std::string ToInlineColorFormatString(Color color, std::string_view prefix = "^C");
std::string MakeFirstLetterBigAndSmallAnother(std::string_view text);

void SetTextToAllLabelsInCollection(const std::vector<Ref<Label>>& labels, std::string_view text);
void SetSpriteToAllSpritesInCollection(const std::vector<Ref<Sprite>>& sprites, std::string_view spriteName);
void SetColorToAllSpritesInCollection(const std::vector<Ref<Sprite>>& sprites, Color color);

/// Sprites are flat, so z has no effect.
void SetScaleToAllSpritesInCollection(const std::vector<Ref<Sprite>>& sprites, Vector3 scale);
void SetScaleToAllSpritesInCollection(const std::vector<Ref<Sprite>>& sprites, float x, float y);

/// For pointers of any kind to `InterfaceElementBase`.
template <class Elements>
void SetColorToAllInterfaceElementsInCollection(const Elements& elements, Color color)
{
    for (const auto& element : elements) {
        if (element)
            element->SetColor(color);
    }
}

template <class Elements>
void SetAlphaToAllInterfaceElementsInCollection(const Elements& elements, float alpha)
{
    for (const auto& element : elements) {
        if (element)
            element->SetColor(element->GetColor().WithAlpha(alpha));
    }
}

bool IsEmptyCollection(const auto& items)
{
    return std::begin(items) == std::end(items);
}

} // namespace HelpTools
