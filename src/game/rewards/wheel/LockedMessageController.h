#pragma once

#include "game/Engine.h"

enum class WheelState : int;

/// The notice that the day's spins are used up.
class LockedMessageController : public Component {
public:
    void Describe(Fields& field) override;
    void OnWheelStateChanged(WheelState state);

private:
    void OnStart() override;

    Ref<SceneObject> lockedMessage;
};
