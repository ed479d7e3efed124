/*
 * Passes presses and releases of one button to the editor around it, which answers by calling
 * StartDrag and StopDrag. While dragged, the button follows each pointer update at the distance it
 * had from the finger when the drag began.
 */
#include "game/battle_ui/layout/ButtonItem.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/battle_ui/layout/BattleInterfaceSetting.h"

REGISTER_COMPONENT(ButtonItem);

void ButtonItem::Describe(Fields& field)
{
    field.Required("dragitem", dragitem);
    field.Required("sprite", sprite);
    field.Method(BIND(ButDown));
    field.Method(BIND(ButUp));
}

void ButtonItem::ButDown()
{
    // A quick finger outruns the button, and "lands" on it again as it catches up.
    if (!std::exchange(isHeld, true))
        Object().GetInParents<BattleInterfaceSetting>()->OnButtonDown(this);
}

void ButtonItem::ButUp()
{
    isHeld = false;
    Object().GetInParents<BattleInterfaceSetting>()->OnButtonUp(this);
}

void ButtonItem::SetSelected(bool isSelected)
{
    sprite->SetColor(isSelected ? Color{0, 1, 0, 1} : Color::WHITE);
}

void ButtonItem::StartDrag()
{
    // With the finger at x 3 and the button at 5 the grip is 2, so a finger at 4 puts the button
    // at 6.
    grip = Vector2(Object().Position()) - dragitem->PressWorldPosition();
    // Removes an earlier subscription, so that Follow does not run twice for one update.
    StopDrag();
    Pointers::Updated() += BIND(Follow);
}

void ButtonItem::StopDrag()
{
    Pointers::Updated() -= BIND(Follow);
}

void ButtonItem::Follow()
{
    Object().SetPosition({dragitem->PressWorldPosition() + grip, Object().Position().z});
}
