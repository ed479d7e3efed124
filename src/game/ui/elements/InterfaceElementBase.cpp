/*
 * Registers the base element and lets content name the object it stands for.
 */
#include "game/ui/elements/InterfaceElementBase.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(InterfaceElementBase);

void InterfaceElementBase::Describe(Fields& field)
{
    field("go", go);
}
