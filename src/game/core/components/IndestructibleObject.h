#pragma once

#include "game/Engine.h"

/// The first object with this component outlives all scenes; every later one removes itself.
class IndestructibleObject : public Component {
protected:
    void OnWake() override;

private:
    static inline bool isInstantiated = false;
};
