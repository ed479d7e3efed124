#pragma once

#include "engine/base/Math.h"
#include "game/Engine.h"
#include "game/rewards/scores/animation/LeaderboardDelta.h"

#include <vector>

class ScoresItem;
class ScoresPage;

namespace engine {
class ScrollArea;
}

/// What a climb does to the player's row in the window of his climb.
class ScoresAnimation : public Component {
public:
    /// Where a row of the page stood before the climb.
    struct InitTransform {
        Vector3 pos;
        Vector3 scale;
        float angle = 0;
        float scrollPosition = 0;
    };

    void Describe(Fields& field) override;

    virtual bool Setup(Ref<ScrollArea> area, Ref<ScoresPage> page, LeaderboardDelta climb, Ref<ScoresItem> row);
    /// Runs on the window; marks itself running in its first step.
    virtual Routine Show() = 0;

    bool IsAnimating() const { return isAnimating; }

    /// The row grows while the list grows with it, so that it stays in view.
    Routine ScaleUp(float duration);
    /// Eases by a quarter sine in real time, unaffected by the game's speed.
    Routine coTweenTransformTo(Ref<SceneObject> target, float time, Vector3 position, Vector3 scale, float angle);

protected:
    /// The smoothstep of the elapsed share.
    static float Ease(float elapsed, float duration);
    static void AddSortingOrder(const SceneObject& root, int amount);
    static void SetScore(const Ref<ScoresItem>& row, int score);
    Routine ShrinkBack(float duration);

    bool isAnimating = false;
    Ref<ScoresPage> scoresPage;
    Ref<ScrollArea> scrollableArea;
    float scaleMultiplier = 1.2f;
    LeaderboardDelta delta;
    Ref<ScoresItem> scoresItemToMove;
    std::vector<InitTransform> initTransforms;
};
