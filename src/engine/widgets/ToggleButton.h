#pragma once

#include "engine/widgets/Control.h"

namespace engine {

/// Is on or off, shows one of two objects for it, and flips at a tap.
class ToggleButton : public Control {
public:
    void Describe(Fields& field) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    /// Whenever the state really changes, also from code. Content's `onToggle` runs only for a tap.
    Event<Ref<ToggleButton>> changed;

    Ref<SceneObject> onObject;
    Ref<SceneObject> offObject;
    /// False in a group, where a tap only switches on.
    bool tapSwitchesOff = true;

protected:
    /// A class that overrides this calls it too.
    void OnEnable() override;

private:
    void OnClick();
    void ShowState();

    MethodLink onToggle;
    bool isOn = false;
    bool listens = false;
};

} // namespace engine
