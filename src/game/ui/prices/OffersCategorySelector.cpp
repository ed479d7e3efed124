/*
 * Slides its object to the selected tab, once on being enabled and then on the tabs' changed
 * events, which OnStart subscribes to. The tab's local position is used as the target unchanged,
 * so both need the same parent.
 */
#include "game/ui/prices/OffersCategorySelector.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweened.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/ToggleGroup.h"

#include <algorithm>

REGISTER_COMPONENT(OffersCategorySelector);

namespace {

constexpr float SLIDE_SECONDS = 1;

} // namespace

void OffersCategorySelector::Describe(Fields& field)
{
    field.Required("offersTabButtons", offersTabButtons);
}

void OffersCategorySelector::OnStart()
{
    for (const Ref<ToggleButton>& tab : offersTabButtons->Toggles())
        tab->changed += BIND(MoveSelector);
}

Task<> OffersCategorySelector::FindSelectedTab()
{
    const bool hasNoTabs =
        offersTabButtons->SelectedIndex() == 0 &&
        std::ranges::none_of(offersTabButtons->Toggles(), [](const auto& tab) { return tab->Object().IsActiveSelf(); });
    // Scale 0 hides the selector while its object stays active.
    Object().SetLocalScale(Vector3(hasNoTabs ? 0 : 1));
    if (hasNoTabs)
        co_return;

    // Selection and position are read a frame later, so changes made during this frame still
    // count.
    co_await NextFrame();
    MoveSelector(offersTabButtons->Selected());
}

void OffersCategorySelector::MoveSelector(const Ref<ToggleButton>& tab)
{
    if (!tab || !tab->IsOn())
        return;
    // Two slides at once would pull the object towards different tabs.
    currentTween.Kill();
    currentTween =
        TweenLocalPosition(&Object()).To(tab->Object().LocalPosition(), SLIDE_SECONDS).Eased(Easing::InOutQuad);
}
