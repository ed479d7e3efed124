#include "game/media/scenery/SkyboxRotator.h"

#include "engine/content/Fields.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"

REGISTER_COMPONENT(SkyboxRotator);

void SkyboxRotator::Describe(Fields& field)
{
    field("rotationSpeed", rotationSpeed);
    field("rotationAmount", rotationAmount);
}

// The scene's sky is known only once its atmosphere is enabled, which may be after this wakes.
void SkyboxRotator::OnStart()
{
    skyboxMaterial = Atmosphere::SkyMaterial();
}

void SkyboxRotator::OnPhysicsStep()
{
    rotationAmount += Time::Delta() * rotationSpeed;
    if (rotationAmount > 360)
        rotationAmount = 0;
    if (skyboxMaterial)
        skyboxMaterial->SetFloat("_Rotation", rotationAmount);
}
