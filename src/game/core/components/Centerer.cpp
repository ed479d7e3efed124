/*
 * Joins the world bounds of the listed renderers into one box, then shifts their objects by the
 * distance from its middle to this object.
 */
#include "game/core/components/Centerer.h"

#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(Centerer);

void Centerer::Describe(Fields& field)
{
    field("renderers", renderers);
    field("center", center);
}

void Centerer::CalcCenter()
{
    center = {};
    if (renderers.empty())
        return;

    Bounds all = renderers.front()->WorldBounds();
    for (const Ref<MeshRenderer>& renderer : renderers)
        all.Encapsulate(renderer->WorldBounds());
    // Taking the object's own z makes the shift's z zero, so depths stay.
    center = {all.center.x, all.center.y, Object().Position().z};
}

void Centerer::AlignObjects()
{
    CalcCenter();
    const Vector3 shift = Object().Position() - center;
    for (const Ref<MeshRenderer>& renderer : renderers)
        renderer->Object().SetPosition(renderer->Object().Position() + shift);
}
