#pragma once

#include "game/Engine.h"

/// The base of the camera that shows a battle.
class BattleCamera : public Component {
public:
    static Ref<BattleCamera> Instance() { return instance; }

    virtual void ReturnToStart() = 0;

    Ref<SceneObject> CamTransform() const;
    bool IsZoomed() const;

protected:
    static inline Ref<BattleCamera> instance;
};
