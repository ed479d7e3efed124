/*
 * Reports the screen rectangle of its sprite, asking for it at each call instead of storing it.
 */
#include "game/battle_ui/controls/buttons/ConsumablesDeadZone.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(ConsumablesDeadZone);

void ConsumablesDeadZone::Describe(Fields& field)
{
    field.Required("boundingSprite", boundingSprite);
}

Rect ConsumablesDeadZone::Coord() const
{
    return ScreenRectOf(boundingSprite);
}
