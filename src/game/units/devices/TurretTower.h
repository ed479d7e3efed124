#pragma once

#include "game/Engine.h"

/// The turning part of a turret or of an armed drone.
class TurretTower : public Component {
public:
    Vector3 LookPoint() const { return lookPoint->Position(); }

private:
    Ref<SceneObject> lookPoint;
};
