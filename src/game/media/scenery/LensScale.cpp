#include "game/media/scenery/LensScale.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"

REGISTER_COMPONENT(LensScale);

void LensScale::Describe(Fields& field)
{
    field("nearSize", nearSize);
    field("farSize", farSize);
    field("maxDistance", maxDistance);
}

void LensScale::OnWake()
{
    lens = Object().Get<Flare>();
}

void LensScale::OnUpdate()
{
    if (const Ref<Camera> camera = Camera::Main())
        lens->brightness =
            Lerp(nearSize, farSize, Distance(camera->Object().Position(), Object().Position()) / maxDistance);
}
