#pragma once

#include "game/Engine.h"

#include <vector>

class JoystickController;

/// The root of the battle's on-screen controls.
class JoystickManager : public Component {
public:
    static Ref<JoystickManager> Instance() { return instance; }

    /// The left joystick, then the right one.
    const std::vector<Ref<JoystickController>>& Items() const { return joysticks; }

private:
    static inline Ref<JoystickManager> instance;

    std::vector<Ref<JoystickController>> joysticks;
};
