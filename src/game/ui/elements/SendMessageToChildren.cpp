/*
 * Registers the component and requires content to name the method that it calls on enabling.
 */
#include "game/ui/elements/SendMessageToChildren.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(SendMessageToChildren);

void SendMessageToChildren::Describe(Fields& field)
{
    field.Required("methodName", methodName);
}
