/*
 * Ties a list of toggles to one selected index. A toggle that changes reports to the group, which
 * stores the new index, switches the toggles to match and then raises its own event. Switching
 * makes the toggles report again, but those calls find the index already right and end there.
 */
#include "engine/widgets/ToggleGroup.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(ToggleGroup);

namespace {

int IndexIn(const std::vector<Ref<ToggleButton>>& toggles, const Ref<ToggleButton>& toggle)
{
    const auto found = std::ranges::find(toggles, toggle);
    // An empty reference gives -1 even if the list holds empty entries.
    return !toggle || found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

} // namespace

void ToggleGroup::Describe(Fields& field)
{
    field("toggles", toggles);
    field("selected", selected);
    field("onChange", onChange);
}

const std::vector<Ref<ToggleButton>>& ToggleGroup::Toggles()
{
    if (!hasAdopted) {
        if (toggles.empty())
            toggles = Object().GetAllInChildren<ToggleButton>(Search::IncludeInactive);
        Adopt();
    }
    return toggles;
}

void ToggleGroup::SetToggles(std::vector<Ref<ToggleButton>> value)
{
    // Asking for the selection also adopts the old list if that has not happened yet.
    const Ref<ToggleButton> before = Selected();
    for (const Ref<ToggleButton>& toggle : toggles) {
        if (toggle)
            toggle->changed -= BIND(OnToggleChanged);
    }
    toggles = std::move(value);
    // With B selected in A, B, a new list B, A moves the index from 1 to 0.
    if (const int index = IndexIn(toggles, before); index >= 0)
        selected = index;
    Adopt();
    if (Selected() != before)
        RaiseWithBound(*this, changed, onChange);
}

void ToggleGroup::Adopt()
{
    // Set first, because `SwitchToggles` comes back through `Selected` to `Toggles`, which would
    // otherwise adopt again without end.
    hasAdopted = true;
    if (!HasIndex(toggles, selected))
        selected = -1;
    for (const Ref<ToggleButton>& toggle : toggles) {
        if (toggle) {
            toggle->tapSwitchesOff = false;
            toggle->changed += BIND(OnToggleChanged);
        }
    }
    SwitchToggles();
}

void ToggleGroup::SetSelectedIndex(int index)
{
    if (!HasIndex(Toggles(), index))
        index = -1;
    // The index changes before the toggles do, so the old one going off no longer counts as losing
    // the selection.
    if (std::exchange(selected, index) == index)
        return;
    SwitchToggles();
    RaiseWithBound(*this, changed, onChange);
}

Ref<ToggleButton> ToggleGroup::Selected()
{
    return HasIndex(Toggles(), selected) ? toggles[selected] : nullptr;
}

void ToggleGroup::SetSelected(const Ref<ToggleButton>& toggle)
{
    SetSelectedIndex(IndexIn(Toggles(), toggle));
}

void ToggleGroup::SwitchToggles()
{
    // Walks a copy, since handlers may replace the list meanwhile.
    for (const Ref<ToggleButton>& toggle : std::vector(toggles)) {
        if (toggle && toggle != Selected())
            toggle->SetOn(false);
    }
    if (const Ref<ToggleButton> toggle = Selected())
        toggle->SetOn(true);
}

void ToggleGroup::OnToggleChanged(const Ref<ToggleButton>& toggle)
{
    if (toggle && toggle->IsOn())
        SetSelected(toggle);
    else if (Selected() == toggle)
        SetSelectedIndex(-1);
}

} // namespace engine
