/*
 * Blends the flare's brightness between two sizes by the distance to the battle camera; while
 * there is no camera, it stays as it was.
 */
#include "game/media/scenery/LensScale.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/render/Lights.h"
#include "game/battle_ui/cameras/BattleCamera.h"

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
    // With the defaults, 35 units make a share of 0.5 and a brightness of 0.2425.
    if (const Ref<BattleCamera> camera = BattleCamera::Instance())
        lens->brightness =
            Lerp(nearSize, farSize, Distance(camera->CamTransform()->Position(), Object().Position()) / maxDistance);
}
