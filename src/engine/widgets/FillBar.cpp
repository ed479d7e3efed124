/*
 * Shows a fraction by scaling a bar object along one axis, and does so again on waking to apply a
 * value from content.
 */
#include "engine/widgets/FillBar.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(FillBar);

void FillBar::Describe(Fields& field)
{
    field.Required("bar", bar);
    field("value", value);
    field("vertical", vertical);
}

void FillBar::SetValue(float fraction)
{
    // NaN counts as an empty bar.
    value = std::isnan(fraction) ? 0 : Clamp01(fraction);
    if (bar)
        bar->SetLocalScale(vertical ? Vector3(1, value, 1) : Vector3(value, 1, 1));
}

} // namespace engine
