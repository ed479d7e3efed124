/*
 * Registers the components that mark map objects, and describes the fields of the two that hold
 * data.
 */
#include "game/media/scenery/MapMarkers.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(EffectMover);
REGISTER_COMPONENT(FPS_CustomLight);
REGISTER_COMPONENT(FPS_UseLight);
REGISTER_COMPONENT(MaterialType);

void MaterialType::Describe(Fields& field)
{
    field("TypeOfMaterial", typeOfMaterial);
}

REGISTER_COMPONENT(TerrainRand);

void TerrainRand::Describe(Fields& field)
{
    // The key is a C++ keyword, so the member has to have another name.
    field("template", original);
    field("count", count);
    field("randomRotationX", randomRotationX);
    field("randomRotationY", randomRotationY);
    field("randomRotationZ", randomRotationZ);
}
