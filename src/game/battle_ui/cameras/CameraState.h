#pragma once

#include "game/Engine.h"

class BattleCamera;
class InputControllerType;

/// What the battle camera does in each frame.
class CameraState {
public:
    CameraState(BattleCamera& camera, InputControllerType& inputController)
        : camera(camera), inputController(inputController)
    {
    }
    virtual ~CameraState() = default;

    virtual void CameraMotion() {}
    /// The camera has entered this state.
    virtual void OnStateChanged() {}

protected:
    BattleCamera& camera;
    InputControllerType& inputController;
};

/// It stands at the map's start place until the player has a unit.
class StartState : public CameraState {
public:
    using CameraState::CameraState;
};

class RegularState : public CameraState {
public:
    using CameraState::CameraState;
    void CameraMotion() override;
    void OnStateChanged() override;
};

class ZoomedState : public CameraState {
public:
    using CameraState::CameraState;
    void CameraMotion() override;
};

/// The player is dead, and watches somebody else.
class KillerShowState : public CameraState {
public:
    using CameraState::CameraState;
    void CameraMotion() override;
};

/// The battle is over. The camera never leaves this state.
class OffState : public CameraState {
public:
    using CameraState::CameraState;
};
