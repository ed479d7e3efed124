/*
 * Switches the hit boxes of the hangar's buttons, and the masks that lift buttons and fields
 * through the dark layer. The static calls work on the lists of the switcher that woke last, so
 * one must have woken before any of them is used. Items are looked up by object name, and the
 * first match wins.
 */
#include "game/tutorials/buttons/PanelBtnsSwitcher.h"

#include "engine/content/Fields.h"
#include "engine/widgets/HitBox.h"

REGISTER_COMPONENT(UIButton);
REGISTER_COMPONENT(UIField);
REGISTER_COMPONENT(PanelBtnsSwitcher);

namespace {

template <class T>
T& Named(const std::vector<Ref<T>>& list, std::string_view name)
{
    for (const Ref<T>& item : list) {
        if (item->Object().Name() == name)
            return *item;
    }
    throw std::out_of_range(fmt::format("The switcher has no '{}'", name));
}

} // namespace

void UIButton::Describe(Fields& field)
{
    field("boxCollider", boxCollider);
    field("depthMask", depthMask);
}

void UIField::Describe(Fields& field)
{
    field("depthmask", depthmask);
}

void PanelBtnsSwitcher::Describe(Fields& field)
{
    field("hangarBtnsList", hangarBtnsList);
    field("hangarFieldsList", hangarFieldsList);
}

void PanelBtnsSwitcher::SetActiveBtn(std::string_view name, bool on)
{
    const UIButton& button = Named(instance->hangarBtnsList, name);
    button.boxCollider->SetEnabled(on);
    button.depthMask->SetActive(on);
}

void PanelBtnsSwitcher::SetActiveAllBtns(bool on)
{
    // Changes the hit boxes alone; the depth masks stay as they were.
    for (const Ref<UIButton>& button : instance->hangarBtnsList)
        button->boxCollider->SetEnabled(on);
}

void PanelBtnsSwitcher::SetActiveJustThisBtn(std::string_view name, bool on)
{
    // The order matters: the first call also switches the named button, and the second then sets
    // it the other way. With `on` true, all boxes go off and the named one comes back on, together
    // with its mask.
    SetActiveAllBtns(!on);
    SetActiveBtn(name, on);
}

void PanelBtnsSwitcher::SetFieldVisibleThruBlackLayer(std::string_view name, bool on)
{
    Named(instance->hangarFieldsList, name).depthmask->SetActive(on);
}
