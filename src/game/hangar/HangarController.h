#pragma once

#include "game/Engine.h"

/// Starts the hangar scene, and holds the state that its parts share.
class HangarController : public Component {
public:
    static Ref<HangarController> Instance() { return instance; }

    /// True from the end of the hangar's start-up.
    bool IsInitialized() const { return isInitialized; }
    void SetInitialized(bool value) { isInitialized = value; }

    /// A profile has come while another scene was active, and the hangar is loaded again for it.
    static inline bool isHangarReloadRequired = false;

private:
    void OnWake() override { instance = this; }

    static inline Ref<HangarController> instance;

    bool isInitialized = false;
};
