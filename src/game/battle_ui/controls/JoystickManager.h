#pragma once

#include "game/Engine.h"

#include <vector>

class JoystickController;

/// The root of the battle's on-screen controls.
class JoystickManager : public Component {
public:
    static Ref<JoystickManager> Instance() { return instance; }

    void Describe(Fields& field) override;

    /// The left joystick, then the right one if there is one.
    const std::vector<Ref<JoystickController>>& Items() const { return joysticks; }
    float HorizontalGyroQualifier() const { return horizontalGyroQualifier; }
    float VerticalGyroQualifier() const { return verticalGyroQualifier; }

private:
    void OnWake() override { instance = this; }

    static inline Ref<JoystickManager> instance;

    std::vector<Ref<JoystickController>> joysticks;
    float horizontalGyroQualifier = 0;
    float verticalGyroQualifier = 0;
};
