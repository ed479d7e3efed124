/*
 * Plays a climb without moving the row: the list scrolls from the top to the player's row, which
 * then grows while its score and place count to the new values, and shrinks back at the end. Setup
 * has to run first, as it stores the page and the climb that the routines read. The growing and
 * the two counts run side by side, and Show polls a join of their flags once a frame.
 */
#include "game/rewards/scores/animation/NumbersTransition.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScrollArea.h"
#include "game/rewards/scores/ScoresItem.h"
#include "game/rewards/scores/ScoresPage.h"

REGISTER_COMPONENT(NumbersTransition);

namespace {

/// How long the grown row takes to shrink back.
constexpr float SHRINK_SECONDS = 0.3f;

} // namespace

void NumbersTransition::RoutineJoin::StartSubtask(const std::function<Routine()>& start)
{
    // The flag is added before the routine starts, because a subtask that ends without waiting
    // writes to its index at once.
    _subTasks->push_back(false);
    _owningComponent->Flagging(start, _subTasks, _subTasks->size() - 1);
}

bool NumbersTransition::RoutineJoin::AllDone() const
{
    // A join without subtasks counts as done.
    return std::ranges::all_of(*_subTasks, [](bool done) { return done; });
}

// Both parameters are taken by value: the coroutine keeps its own copy of the start function, and
// the shared flags outlive the join if that goes first. An index is used since the vector may
// reallocate as it grows.
Routine NumbersTransition::Flagging(std::function<Routine()> start, std::shared_ptr<std::vector<bool>> flags,
                                    std::size_t index)
{
    co_await start();
    flags->at(index) = true;
}

void NumbersTransition::Describe(Fields& field)
{
    ScoresAnimation::Describe(field);
    field("scrollDuration", scrollDuration);
    field("transitionNumbersAnimationDuration", transitionNumbersAnimationDuration);
}

bool NumbersTransition::Setup(Ref<ScrollArea> area, Ref<ScoresPage> page, LeaderboardDelta climb, Ref<ScoresItem> row)
{
    // The base stores scoresPage, scrollableArea and delta, which the lines below use.
    ScoresAnimation::Setup(std::move(area), std::move(page), std::move(climb), std::move(row));
    AddSortingOrder(scoresPage->HighlightedItem()->Object(), 10);
    scrollableArea->SetValue(0);
    scoresPage->HighlightedItem()->SetPlace(delta.oldLeaderboardItem.place);
    return true;
}

Routine NumbersTransition::Show()
{
    isAnimating = true;
    co_await MoveScroll(scrollDuration);

    RoutineJoin join(*this);
    join.StartSubtask([this] { return ScaleUp(transitionNumbersAnimationDuration); });
    join.StartSubtask([this] { return ScoreTransitioning(transitionNumbersAnimationDuration); });
    join.StartSubtask([this] { return PlaceTransitioning(transitionNumbersAnimationDuration); });
    while (!join.AllDone())
        co_await NextFrame();

    co_await ShrinkBack(SHRINK_SECONDS);
    isAnimating = false;
}

Routine NumbersTransition::MoveScroll(float duration)
{
    const float target = scoresPage->HighlightedItem()->ScrollPosition();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // The loop stops just short of the target; ScaleUp, which follows, sets the scroll to the
        // row's own position.
        scrollableArea->SetValue(target * Ease(elapsed, duration));
        co_await NextFrame();
    }
}

Routine NumbersTransition::ScoreTransitioning(float duration)
{
    const Ref<ScoresItem> row = scoresPage->HighlightedItem();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        SetScore(row, static_cast<int>(delta.oldLeaderboardItem.score + delta.ScoreDelta() * Ease(elapsed, duration)));
        co_await NextFrame();
    }
    // Truncation can leave the loop below the new score, and a zero duration skips it, so the
    // exact value is written last.
    SetScore(row, delta.newLeaderboardItem.score);
}

Routine NumbersTransition::PlaceTransitioning(float duration)
{
    const Ref<ScoresItem> row = scoresPage->HighlightedItem();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // A climb from 12 to 7 has a delta of 5; halfway, 12 - 2.5 = 9.5 is cut to 9.
        row->SetPlace(static_cast<int>(delta.oldLeaderboardItem.place - delta.PlaceDelta() * Ease(elapsed, duration)));
        co_await NextFrame();
    }
    row->SetPlace(delta.newLeaderboardItem.place);
}
