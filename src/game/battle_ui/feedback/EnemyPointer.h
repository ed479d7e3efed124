#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

class VehicleController;

namespace engine {
class Sprite;
} // namespace engine

/// An arrow at the edge of the pointers' field, towards one enemy.
class EnemyPointer : public Component {
public:
    bool IsMain() const { return isMain; }
    void SetIsMain(bool value);
    /// The main pointer keeps its own.
    void SetAlpha(float alpha);

    Ref<VehicleController> vehicle;

private:
    void OnWake() override;
    void OnUpdate() override;

    Ref<Sprite> sprite;
    Vector2 regularScale{1, 1};
    Color regularColor;
    bool isMain = false;
};
