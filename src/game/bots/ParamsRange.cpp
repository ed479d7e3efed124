/*
 * Ties the bounds to the content fields "min" and "max" and draws a random number between them.
 */
#include "game/bots/ParamsRange.h"

#include "engine/content/Fields.h"
#include "game/Engine.h"
#include "game/core/tools/Chance.h"

void ParamsRange::Describe(Fields& field)
{
    field("min", min);
    field("max", max);
}

float ParamsRange::RandWithinRange() const
{
    return static_cast<float>(MiscToolsCommon::NextRandomDouble(min, max));
}
