#pragma once

class HangarCameraController;

/// What the hangar's camera does in every frame.
class HangarCamState {
public:
    explicit HangarCamState(HangarCameraController& controller) : hangarCamWrapper(controller) {}
    virtual ~HangarCamState() = default;

    virtual bool CanChangeState() const { return true; }
    virtual void Move() {}
    /// Once, when the state becomes the current one.
    virtual void OnStateChange() {}

protected:
    HangarCameraController& hangarCamWrapper;
};

/// The turntable turns, and follows a swipe.
class HangarCamIdleState : public HangarCamState {
public:
    using HangarCamState::HangarCamState;
    void Move() override;
};

/// The turntable turns by itself only.
class HangarCamIdleWithoutControlState : public HangarCamState {
public:
    using HangarCamState::HangarCamState;
    void Move() override;
};

/// The camera flies to a module's close-up.
class HangarCamModuleApproachingState : public HangarCamState {
public:
    using HangarCamState::HangarCamState;
    void Move() override;
    void OnStateChange() override;
};

/// The camera rests at a module until the page changes.
class HangarCamShowingModuleState : public HangarCamState {
public:
    using HangarCamState::HangarCamState;
};

/// The camera flies home, which nothing interrupts.
class HangarCamMovingBackState : public HangarCamState {
public:
    using HangarCamState::HangarCamState;
    bool CanChangeState() const override { return isMovedBackToOrbit && isDefaultUpDirectionSet; }
    void Move() override;
    void OnStateChange() override;

    bool isMovedBackToOrbit = false;
    bool isDefaultUpDirectionSet = false;
};
