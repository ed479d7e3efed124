/*
 * Registers the component and binds its label to the `_infoText` field.
 */
#include "game/devtools/DebugBuildInfo.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(DebugBuildInfo);

void DebugBuildInfo::Describe(Fields& field)
{
    field("_infoText", _infoText);
}
