#pragma once

#include "game/ui/tweens/SmoothTransformPosition.h"

namespace engine {
class ScrollArea;
} // namespace engine

/// Slides its object in from behind a scroll area's content, at a set speed, whenever that content's length changes.
class SmoothTransformPositionWithScrollArea : public SmoothTransformPosition {
public:
    void Describe(Fields& field) override;

    /// Also sets how long the slide from there takes.
    Vector3 GetStartPosition() override;

protected:
    void OnWake() override;
    void OnEnable() override {}

private:
    Ref<ScrollArea> scrollArea;
    Vector3 startPositionDirection{};
    float moveSpeed = 100;
};
