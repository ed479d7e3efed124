/*
 * Fetches the renderer's material once, then writes the inverse of the object's matrix into it
 * each update, so that it follows a moving object.
 */
#include "game/media/scenery/FX_TransmitObjectPositionToParticle.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(FX_TransmitObjectPositionToParticle);

void FX_TransmitObjectPositionToParticle::OnStart()
{
    mat = Object().Get<MeshRenderer>()->OwnMaterial();
}

void FX_TransmitObjectPositionToParticle::OnUpdate()
{
    if (mat)
        mat->SetMatrix("_LocalPos", Inverse(Object().LocalToWorld()));
}
