/*
 * Turns clicks on two buttons into a single bool for the listeners of `answered`. `OnWake` uses
 * the buttons that `Describe` binds, so they must be filled by then, and both handlers end in
 * `Answer`.
 */
#include "vendors/ads/LocalAdPanel.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Touchable.h"

namespace vendors {

using namespace engine;

REGISTER_COMPONENT(LocalAdPanel);

void LocalAdPanel::Describe(Fields& field)
{
    field.Required("btnFirst", btnFirst);
    field.Required("btnSecond", btnSecond);
}

void LocalAdPanel::OnWake()
{
    btnFirst->clicked += BIND(OnFirst);
    btnSecond->clicked += BIND(OnSecond);
}

void LocalAdPanel::ShowSecondButton(bool show)
{
    btnSecond->Object().SetActive(show);
}

void LocalAdPanel::OnFirst(Ref<Touchable>)
{
    Answer(false);
}

void LocalAdPanel::OnSecond(Ref<Touchable>)
{
    Answer(true);
}

void LocalAdPanel::Answer(bool second)
{
    // The flag is set before the listeners run, so a click that comes meanwhile is dropped.
    if (!std::exchange(answeredOnce, true))
        answered(second);
}

} // namespace vendors
