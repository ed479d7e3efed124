#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <string>

/// The settings of a joystick that is the whole screen. It writes no axis: `TouchReceiver` does its work.
class JoystickAllScreen : public Component {
public:
    NAMED_ENUM(Mode, TouchPad, Speed);

    void Describe(Fields& field) override;

    std::string horizontalAxisKey = "Right Stick X";
    std::string verticalAxisKey = "Right Stick Y";
    Mode mode = Mode::TouchPad;
    bool mouseSupport = true;
    bool isOn = false;
};
