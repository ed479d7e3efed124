/*
 * Reads a turn from mouse, touch or game pad, and passes the camera's motion on to the handler
 * that suits the device. The base class calls the touch handlers, which touch and game pad both
 * inherit, and the mouse overrides them with its own.
 */
#include "game/battle_ui/cameras/InputControllerType.h"

#include "engine/input/RawInput.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/controls/Input.h"
#include "game/battle_ui/controls/TouchReceiver.h"

void InputControllerType::RegularSpecificCameraMotion()
{
    camera.TouchSpecificMotion();
}

void InputControllerType::ZoomSpecificCameraMotion()
{
    camera.TouchSpecificZoomMotion();
}

float MouseInputController::XAxis() const
{
    return RawInput::MouseAxis("Mouse X");
}

float MouseInputController::YAxis() const
{
    return RawInput::MouseAxis("Mouse Y");
}

void MouseInputController::RegularSpecificCameraMotion()
{
    camera.MouseSpecificMotion();
}

void MouseInputController::ZoomSpecificCameraMotion()
{
    camera.MouseSpecificZoomMotion();
}

float TouchInputController::XAxis() const
{
    // The axis is the finger's movement, not its position on the screen.
    return TouchReceiver::DeltaTouchPosition().x;
}

float TouchInputController::YAxis() const
{
    return TouchReceiver::DeltaTouchPosition().y;
}

float JoystickInputController::XAxis() const
{
    // Goes through the game's Input, while the mouse reads RawInput.
    return Input::GetAxis("CamHorizontal");
}

float JoystickInputController::YAxis() const
{
    return Input::GetAxis("CamVertical");
}
