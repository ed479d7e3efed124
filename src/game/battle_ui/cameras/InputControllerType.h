/*
 * Gives the battle camera one interface to its input devices. A device must supply both axes, and
 * may replace the sensitivity and the two motion calls, which otherwise lead to the camera's touch
 * handlers.
 */
#pragma once

#include "game/Engine.h"

class BattleCamera;

/// A device that turns the battle camera.
class InputControllerType {
public:
    explicit InputControllerType(BattleCamera& camera) : camera(camera) {}
    virtual ~InputControllerType() = default;

    virtual float XAxis() const = 0;
    virtual float YAxis() const = 0;
    // A device that doesn't override this has a qualifier of 1.
    virtual float SensitivityQualifier() const { return 1; }
    virtual void RegularSpecificCameraMotion();
    virtual void ZoomSpecificCameraMotion();

protected:
    // A reference, so the camera must outlive its controller.
    BattleCamera& camera;
};

class MouseInputController : public InputControllerType {
public:
    using InputControllerType::InputControllerType;
    float XAxis() const override;
    float YAxis() const override;
    // Needed because the base version would send the mouse to the touch handler.
    void RegularSpecificCameraMotion() override;
    void ZoomSpecificCameraMotion() override;
};

class TouchInputController : public InputControllerType {
public:
    using InputControllerType::InputControllerType;
    float XAxis() const override;
    float YAxis() const override;
    // A tenth of the default qualifier that the mouse and the game pad keep.
    float SensitivityQualifier() const override { return 0.1f; }
};

/// A game pad moves the camera as a finger does.
class JoystickInputController : public InputControllerType {
public:
    using InputControllerType::InputControllerType;
    float XAxis() const override;
    float YAxis() const override;
};
