/*
 * Draws a bar of whole cells by giving two tiled sprites widths that are multiples of their
 * pictures' widths. Waking finds the two parts and records their picture sizes and the bar's
 * place. Both setters store a number and repaint, which also brings the two numbers into range.
 */
#include "game/ui/indicators/ProgressBarQuantized.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteSheet.h"

namespace {

constexpr int ROOM_IN_CELLS = 10;

Ref<Sprite> SpriteOfChild(const SceneObject& parent, std::string_view name)
{
    const Ref<SceneObject> child = parent.Find(name);
    const Ref<Sprite> sprite = child ? child->Get<Sprite>() : nullptr;
    // A sprite without a picture counts as missing, since the cell size is read from the picture.
    return sprite && sprite->Picture() ? sprite : nullptr;
}

} // namespace

REGISTER_COMPONENT(ProgressBarQuantized);

void ProgressBarQuantized::Describe(Fields& field)
{
    field("position", position);
    field("size", size);
    field("center", center);
}

void ProgressBarQuantized::OnWake()
{
    filledPart = SpriteOfChild(Object(), "Filled");
    emptyPart = SpriteOfChild(Object(), "Empty");
    if (!filledPart || !emptyPart)
        return Object().SetActive(false);

    filledSpriteSize = filledPart->Picture()->size;
    emptySpriteSize = emptyPart->Picture()->size;
    startPos = Object().LocalPosition();
    Repaint();
}

void ProgressBarQuantized::SetPosition(int value)
{
    position = value;
    Repaint();
}

void ProgressBarQuantized::SetSize(int value)
{
    size = value;
    Repaint();
}

void ProgressBarQuantized::Repaint()
{
    // The size is floored first, because clamping needs an upper bound that is not below 0.
    size = std::max(size, 0);
    position = std::clamp(position, 0, size);
    // Numbers set before the bar wakes are kept, and OnWake paints them.
    if (!filledPart || !emptyPart)
        return;

    // With position 2, size 5 and cells 12 wide, the filled part is 24 wide and the empty one 36,
    // beginning 24 further right.
    const float filledWidth = filledSpriteSize.x * position;
    const float emptyWidth = emptySpriteSize.x * (size - position);
    filledPart->SetSize({filledWidth, filledSpriteSize.y});
    emptyPart->SetSize({emptyWidth, emptySpriteSize.y});
    emptyPart->Object().SetLocalPosition(filledPart->Object().LocalPosition() + Vector3(filledWidth, 0, 0));
    if (center) {
        Vector3 middle = center->Position();
        middle.x = filledPart->Object().Position().x + (filledWidth + emptyWidth) / 2;
        center->SetPosition(middle);
    }
}

void ProgressBarQuantized::Moving()
{
    // It counts from the place recorded at waking, so repeated calls do not add up. Six cells 20
    // wide shift the bar by 20 * 4 / 2 = 40.
    Object().SetLocalPosition(startPos + Vector3(filledSpriteSize.x * (ROOM_IN_CELLS - size) / 2, 0, 0));
}
