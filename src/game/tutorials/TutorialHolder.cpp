/*
 * Binds the step's frame to its template, in which the wrapper is required and the anchors are
 * not.
 */
#include "game/tutorials/TutorialHolder.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(TutorialHolder);

void TutorialHolder::Describe(Fields& field)
{
    field.Required("wrapper", wrapper);
    field("anchors", anchors);
}
