#pragma once

#include "engine/physics/ContactListener.h"
#include "game/Engine.h"

/// A prop that stands firm until something hits it hard.
class FallingObject : public Component, public ContactListener {
public:
    void OnCollisionStarted(const Collision& collision) override;

private:
    void OnStart() override;
};
