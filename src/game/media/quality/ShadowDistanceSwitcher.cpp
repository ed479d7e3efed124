/*
 * Exchanges the shadow distance on waking and writes the former one back when destroyed, so of two
 * that overlap the later must go first.
 */
#include "game/media/quality/ShadowDistanceSwitcher.h"

#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"

REGISTER_COMPONENT(ShadowDistanceSwitcher);

void ShadowDistanceSwitcher::Describe(Fields& field)
{
    field("shadowDistance", shadowDistance);
}

void ShadowDistanceSwitcher::OnWake()
{
    storedShadowDistance = std::exchange(Graphics::Current().shadowDistance, shadowDistance);
}

void ShadowDistanceSwitcher::OnDestroy()
{
    Graphics::Current().shadowDistance = storedShadowDistance;
}
