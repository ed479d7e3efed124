#pragma once

#include "game/Engine.h"

/// The base of the camera that shows a battle.
class BattleCamera : public Component {
public:
    static Ref<BattleCamera> Instance() { return instance; }

    virtual void ReturnToStart() = 0;

    Ref<SceneObject> CamTransform() const { return camTransform; }
    bool IsZoomed() const { return isZoomed; }

protected:
    static inline Ref<BattleCamera> instance;

    Ref<SceneObject> camTransform;
    bool isZoomed = false;
};
