/*
 * Declares a component that ties on-screen controls to button ids and listens to input polls while
 * it is enabled.
 */
#pragma once

#include "game/Engine.h"

#include <vector>

class BaseScreenControl;

/// Feeds buttons of the touch controller from on-screen controls.
class ScreenController : public Component {
public:
    void Describe(Fields& field) override;

private:
    struct Button {
        void Describe(Fields& field);

        int controllerButtonId = 0;
        // Required in `Describe`, as the handler uses it without a null check.
        Ref<BaseScreenControl> guiButton;
    };

    void OnEnable() override;
    void OnDisable() override;
    void InputSourceUpdateHandler();

    std::vector<Button> buttons;
};
