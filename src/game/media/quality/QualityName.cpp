/*
 * Registers the preset name as an asset with one field.
 */
#include "game/media/quality/QualityName.h"

#include "engine/content/Fields.h"

REGISTER_ASSET(QualityName);

void QualityName::Describe(Fields& field)
{
    field("qualityName", qualityName);
}
