/*
 * Reads the name of the state that the behaviour belongs to, which content must give.
 */
#include "engine/animation/StateBehaviour.h"

#include "engine/content/Fields.h"

namespace engine {

void StateBehaviour::Describe(Fields& field)
{
    field.Required("state", state);
}

} // namespace engine
