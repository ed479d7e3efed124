/*
 * Hands the renderer's shared mesh to the collider once, on waking, so the object must carry both;
 * a mesh set later is not followed.
 */
#include "game/ui/helpers/MeshColliderCrutch.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(MeshColliderCrutch);

void MeshColliderCrutch::OnWake()
{
    Object().Get<MeshCollider>()->SetMesh(Object().Get<MeshRenderer>()->SharedMesh());
}
