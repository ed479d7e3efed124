#pragma once

#include "game/Engine.h"

/// Tells when its object is shown (true) or hidden (false).
class StateEventSender : public Component {
public:
    Event<Ref<StateEventSender>, bool> stateChanged;

protected:
    void OnEnable() override { stateChanged(this, true); }
    void OnDisable() override { stateChanged(this, false); }
};
