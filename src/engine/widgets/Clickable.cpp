/*
 * Turns the taps of an object's touchable into clicks: waking subscribes to the touchable, and
 * each tap is checked against the activation filters before `clicked` is raised.
 */
#include "engine/widgets/Clickable.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Touchable.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(Clickable);

bool ActivationFilter::Matches(const PointerPress& press) const
{
    return press.button == button && press.modifiers == modifiers &&
           (clickCount == 0 || press.clickCount >= clickCount);
}

Ref<Clickable> Clickable::Of(SceneObject& object)
{
    return object.GetOrAdd<Clickable>();
}

void Clickable::OnWake()
{
    Object().GetOrAdd<Touchable>()->clicked += BIND(OnTap);
}

void Clickable::OnTap(const Ref<Touchable>& item)
{
    const std::optional<PointerPress> press = Pointers::EndingPress(*item);
    // With no press to check, the filters are skipped; with a press, an empty `activators` list
    // never raises `clicked`.
    if (!press ||
        std::ranges::any_of(activators, [&](const ActivationFilter& filter) { return filter.Matches(*press); }))
        clicked(this);
}

} // namespace engine
