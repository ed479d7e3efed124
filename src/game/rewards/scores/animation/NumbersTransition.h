#pragma once

#include "game/rewards/scores/animation/ScoresAnimation.h"

#include <functional>

/// The player's row stays where it is, and its place and score count to the new ones.
class NumbersTransition : public ScoresAnimation {
public:
    /// Waits for several routines started side by side on one component.
    class RoutineJoin {
    public:
        explicit RoutineJoin(NumbersTransition& owner) : _owningComponent(&owner) {}
        void StartSubtask(const std::function<Routine()>& start);
        bool AllDone() const;

    private:
        std::shared_ptr<std::vector<bool>> _subTasks = std::make_shared<std::vector<bool>>();
        Ref<NumbersTransition> _owningComponent;
    };

    void Describe(Fields& field) override;

    bool Setup(Ref<ScrollArea> area, Ref<ScoresPage> page, LeaderboardDelta climb, Ref<ScoresItem> row) override;
    Routine Show() override;

private:
    Routine MoveScroll(float duration);
    Routine ScoreTransitioning(float duration);
    Routine PlaceTransitioning(float duration);
    Routine Flagging(std::function<Routine()> start, std::shared_ptr<std::vector<bool>> flags, std::size_t index);

    float scrollDuration = 2;
    float transitionNumbersAnimationDuration = 5;
};
