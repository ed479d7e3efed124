#pragma once

#include "engine/realtime/Realtime.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that hears the realtime client while it is enabled.
/// A class with an enable or disable step of its own calls this one's from it.
class RealtimeComponent : public Component, public RealtimeListener {
protected:
    void OnEnable() override { Realtime::AddListener(*this); }
    void OnDisable() override { Realtime::RemoveListener(*this); }
};

} // namespace engine
