/*
 * Describes a material and a renderer to content, and does nothing with them itself.
 */
#include "game/media/materials/SimpleMaterialSwither.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(SimpleMaterialSwither);

void SimpleMaterialSwither::Describe(Fields& field)
{
    field("WinPhoneMaterial", winPhoneMaterial);
    field("PlaceForMaterial", placeForMaterial);
}
