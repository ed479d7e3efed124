#pragma once

#include "game/Engine.h"

/// Follows the finger that turns the battle camera.
class TouchReceiver : public Component {
public:
    /// This frame's swipe, in units of the interface.
    static Vector2 DeltaTouchPosition() { return deltaTouchPosition; }

    static inline int lockedFingerId = -1; ///< The joystick's, which never swipes.

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnBattleBtnPressed() { battleBtnPressed = true; }

    static void FollowSwipe();
    static void ResetSwipe();

    static inline Vector2 deltaTouchPosition;
    static inline int swipeFingerId = -1;
    static inline bool cameraIsMotion = false;
    static inline bool battleBtnPressed = false;
};
