#pragma once

#include "game/rewards/scores/animation/ScoresAnimation.h"

namespace engine {
class Collider;
}

/// The player's row moves up past the rows that it overtook, each of which drops a slot and a place.
class PlaceChange : public ScoresAnimation {
public:
    void Describe(Fields& field) override;

    bool Setup(Ref<ScrollArea> area, Ref<ScoresPage> page, LeaderboardDelta climb, Ref<ScoresItem> row) override;
    Routine Show() override;

private:
    void MoveScoreItem(int from, int to);
    Routine ChangePlace(float duration);
    void TouchOvertaken();
    void OnOvertaking(Ref<ScoresItem> touched);

    float placeChangeAnimationDuration = 3;
    float scaleUpDuration = 1;
    float scaleDownDuration = 0.3f;
    std::vector<Ref<ScoresItem>> pageItemsList;
    std::vector<Ref<ScoresItem>> overtaken;
    int scoresItemToMovePosition = 0;
};
