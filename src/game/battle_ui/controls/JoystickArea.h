#pragma once

#include "game/Engine.h"

class JoystickController;

namespace engine {
class Touchable;
} // namespace engine

/// The part of the screen in which a finger calls up the floating joystick.
class JoystickArea : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnDown(const Ref<Touchable>& item);
    void Release();

    Ref<JoystickController> joystick;
};
