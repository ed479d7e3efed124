/*
 * Sets up the drawing order of a wreck before passing the unit on to Wreck, and shows or hides
 * wreck and grave together, so that neither is left standing alone.
 */
#include "game/units/visuals/GraveYard.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(GraveYard);

void GraveYard::Describe(Fields& field)
{
    Wreck::Describe(field);
    field.Required("crashedVehicle", crashedVehicle);
    field.Required("grave", grave);
}

void GraveYard::Init(const VehicleController& unit)
{
    MakeInvisibleInGrave();
    Wreck::Init(unit);
}

void GraveYard::MakeInvisibleInGrave()
{
    // Takes in every renderer below the wreck; one without a material is passed over.
    for (const Ref<MeshRenderer>& renderer : crashedVehicle->GetAllInChildren<MeshRenderer>()) {
        if (const std::shared_ptr<Material> material = renderer->OwnMaterial())
            material->SetDrawOrder(Material::TRANSPARENT_ORDER + 2);
    }
}

void GraveYard::SetVisible(bool visible)
{
    crashedVehicle->SetActive(visible);
    grave->SetActive(visible);
}
