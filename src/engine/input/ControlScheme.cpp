/*
 * Names the fields that a control scheme and its parts load from content, and which of them must
 * be there.
 */
#include "engine/input/ControlScheme.h"

#include "engine/content/Fields.h"

namespace engine {

REGISTER_ASSET(ControlScheme);

void InputAction::Describe(Fields& field)
{
    field.Required("id", id);
    field.Required("name", name);
    field("kind", kind);
    field("category", category);
    // KeyMap picks its actions by this value and not by `category`.
    field("keyMap", keyMap);
    field("keys", keys);
    // KeyMap makes slots for these only if `kind` is Axis; those of a Button are passed over.
    field("negativeKeys", negativeKeys);
    field("pad", pad);
    field("touch", touch);
}

void KeyMapCategory::Describe(Fields& field)
{
    field.Required("id", id);
    field.Required("name", name);
    field("userAssignable", userAssignable);
    field("enabled", enabled);
}

void ControlScheme::Describe(Fields& field)
{
    field.Required("playerName", playerName);
    field.Required("keyMapCategories", keyMapCategories);
    field.Required("behaviours", behaviours);
    field.Required("touchController", touchController);
    field.Required("actions", actions);
}

} // namespace engine
