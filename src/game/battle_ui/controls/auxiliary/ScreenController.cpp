/*
 * Copies the state of on-screen controls into the touch controller at each input poll, using the
 * pairs of id and control loaded from content.
 */
#include "game/battle_ui/controls/auxiliary/ScreenController.h"

#include "engine/content/Fields.h"
#include "engine/input/InputFrame.h"
#include "engine/input/TouchController.h"
#include "game/battle_ui/controls/Input.h"
#include "game/battle_ui/controls/auxiliary/BaseScreenControl.h"

REGISTER_COMPONENT(ScreenController);

void ScreenController::Button::Describe(Fields& field)
{
    field.Required("controllerButtonId", controllerButtonId);
    field.Required("guiButton", guiButton);
}

void ScreenController::Describe(Fields& field)
{
    field("buttons", buttons);
}

void ScreenController::OnEnable()
{
    // Subscribed only between enabling and disabling, so a disabled controller writes nothing.
    InputFrame::Polled() += BIND(InputSourceUpdateHandler);
}

void ScreenController::OnDisable()
{
    InputFrame::Polled() -= BIND(InputSourceUpdateHandler);
}

void ScreenController::InputSourceUpdateHandler()
{
    // The state is written whether pressed or not, so a release reaches the touch controller at
    // the next poll.
    for (const Button& button : buttons)
        Input::TouchController().SetButtonById(button.controllerButtonId, button.guiButton->IsPressed());
}
