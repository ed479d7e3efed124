#pragma once

#include "engine/physics/ContactListener.h"
#include "game/Engine.h"

/// A trigger below the map that brings back a unit that has fallen through the ground.
class TankUnderground : public Component, public ContactListener {
public:
    void OnTriggerEntered(Collider& other) override;
};
