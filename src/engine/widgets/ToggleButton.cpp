/*
 * Holds an on/off state that taps and code both change through `SetOn`, which updates the two
 * objects before it raises `changed`.
 */
#include "engine/widgets/ToggleButton.h"

#include "engine/content/Fields.h"

namespace engine {

REGISTER_COMPONENT(ToggleButton);

void ToggleButton::Describe(Fields& field)
{
    Control::Describe(field);
    field("isOn", isOn);
    field("onObject", onObject);
    field("offObject", offObject);
    field("onToggle", onToggle);
    field("tapSwitchesOff", tapSwitchesOff);
}

void ToggleButton::OnEnable()
{
    // Enabling can happen repeatedly, but a second subscription would flip the state twice per
    // tap.
    if (!std::exchange(listens, true))
        Item()->clicked += BIND(OnClick);
    ShowState();
}

void ToggleButton::SetOn(bool on)
{
    if (std::exchange(isOn, on) == on)
        return;
    ShowState();
    changed(this);
}

void ToggleButton::OnClick()
{
    if (!IsEnabled() || (isOn && !tapSwitchesOff))
        return;
    const Ref<ToggleButton> self = this;
    // Handlers of `changed` may destroy the button, hence the check of `self` afterwards.
    SetOn(!isOn);
    if (self)
        onToggle.Call({self});
}

void ToggleButton::ShowState()
{
    Show(onObject, isOn);
    Show(offObject, !isOn);
}

} // namespace engine
