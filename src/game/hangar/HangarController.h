#pragma once

#include "game/Engine.h"

/// Starts the hangar scene, and holds the state that its parts share.
class HangarController : public Component {
public:
    static Ref<HangarController> Instance() { return instance; }

private:
    void OnWake() override { instance = this; }

    static inline Ref<HangarController> instance;
};
