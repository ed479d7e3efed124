/*
 * Moves an object to a chosen point of the extents its camera shows, plus an offset, through
 * UpdateNow, which the setters, enabling and every late update share.
 */
#include "engine/widgets/ScreenAnchor.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InterfaceCamera.h"

namespace engine {

REGISTER_COMPONENT(ScreenAnchor);

std::vector<Ref<ScreenAnchor>> ScreenAnchor::All()
{
    return Scenes::FindAll<ScreenAnchor>();
}

void ScreenAnchor::Describe(Fields& field)
{
    field("point", point);
    field("offset", offset);
    field("camera", camera);
}

void ScreenAnchor::SetPoint(Anchor value)
{
    point = value;
    UpdateNow();
}

void ScreenAnchor::SetOffset(Vector2 value)
{
    offset = value;
    UpdateNow();
}

void ScreenAnchor::SetCamera(const Ref<InterfaceCamera>& value)
{
    camera = value;
    UpdateNow();
}

void ScreenAnchor::UpdateNow()
{
    const Rect screen = InterfaceCamera::VisibleExtentsFor(camera ? camera->Object() : Object());
    const Vector3 position = Object().Position();
    // As this runs in every frame, an object that is already in place is left alone and gets no
    // needless position.
    if (const Vector3 wanted(AnchorPoint(screen, point) + offset, position.z); wanted != position)
        Object().SetPosition(wanted);
}

} // namespace engine
