/*
 * Holds what the climb animations share: the setup of the player's row with its badge of places
 * gained, the easing, and the routines that grow the row and shrink it back. Setup stores the
 * scroll area, page, climb and row, and the routines rely on these, so it has to come first.
 * Growing and shrinking both work through one transform tween. The timed loops add up frame times
 * and yield once a frame.
 */
#include "game/rewards/scores/animation/ScoresAnimation.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "game/core/logging/Log.h"
#include "game/rewards/scores/ScoresItem.h"
#include "game/rewards/scores/ScoresPage.h"
#include "game/rewards/scores/animation/ScoresAnimationManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void ScoresAnimation::Describe(Fields& field)
{
    field("scaleMultiplier", scaleMultiplier);
}

float ScoresAnimation::Ease(float elapsed, float duration)
{
    // A duration of zero counts as finished, which also avoids the division. A quarter of the time
    // gives 0.0625 * 2.5, about 0.156, and half gives 0.5.
    const float share = duration > 0 ? std::clamp(elapsed / duration, 0.f, 1.f) : 1.f;
    return share * share * (3 - 2 * share);
}

void ScoresAnimation::AddSortingOrder(const SceneObject& root, int amount)
{
    // Inactive widgets are included so that one switched on later has the raised order too. Adding
    // the same amount to each sprite and label keeps their order among themselves.
    for (const Ref<Widget>& widget : root.GetAllInChildren<Widget>(Search::IncludeInactive)) {
        if (widget.As<Sprite>() || widget.As<Label>())
            widget->SetSortingOrder(widget->SortingOrder() + amount);
    }
}

void ScoresAnimation::SetScore(const Ref<ScoresItem>& row, int score)
{
    // Rows that do not implement ICanHazScore are passed over without an error.
    if (auto* scored = dynamic_cast<ICanHazScore*>(row.Get()))
        scored->SetScore(score);
}

bool ScoresAnimation::Setup(Ref<ScrollArea> area, Ref<ScoresPage> page, LeaderboardDelta climb, Ref<ScoresItem> row)
{
    scrollableArea = std::move(area);
    scoresPage = std::move(page);
    delta = std::move(climb);
    scoresItemToMove = std::move(row);
    initTransforms.clear();
    if (const Ref<SceneObject> badge = scoresItemToMove->DeltaParent()) {
        badge->SetActive(true);
        // A climb from place 8 to 5 shows "+3".
        if (const Ref<Label> label = scoresItemToMove->LblDelta())
            label->SetText("+" + std::to_string(delta.PlaceDelta()));
    }
    if (ScoresAnimationManager::Dbg())
        Log::Error("ScoresAnimation.Setup " + delta.ToString());
    return true;
}

Routine ScoresAnimation::ScaleUp(float duration)
{
    const float start = scrollableArea->ContentLength();
    // The extra length equals the row's growth: a height of 100 with a multiplier of 1.2 adds 20.
    const float stop = start + scoresPage->ItemHeight() * (scaleMultiplier - 1);
    const Ref<SceneObject> row = &scoresItemToMove->Object();
    const Vector3 scale = row->LocalScale();
    // Not awaited, so the row grows beside the loop below. The tween writes position and angle
    // too, so the row's current ones are passed to hold them.
    coTweenTransformTo(row, duration, row->LocalPosition(),
                       {scale.x * scaleMultiplier, scale.y * scaleMultiplier, scale.z}, row->LocalEulerAngles().z);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        scrollableArea->SetContentLength(std::trunc(start + (stop - start) * Ease(elapsed, duration)));
        // The content length has just changed, so the scroll is set again in each frame to follow
        // the row.
        scrollableArea->SetValue(scoresItemToMove->ScrollPosition());
        co_await NextFrame();
    }
}

Routine ScoresAnimation::coTweenTransformTo(Ref<SceneObject> target, float time, Vector3 position, Vector3 scale,
                                            float angle)
{
    const Vector3 fromPosition = target->LocalPosition();
    const Vector3 fromScale = target->LocalScale();
    const Vector3 fromAngles = target->LocalEulerAngles();
    for (float elapsed = 0; elapsed < time; elapsed += Time::UncappedDelta()) {
        // This curve starts fast and slows towards the end: a third of the time gives 0.5, and
        // half gives about 0.71.
        const float ease = std::sin(std::clamp(elapsed / time, 0.f, 1.f) * std::numbers::pi_v<float> / 2);
        target->SetLocalPosition(fromPosition + (position - fromPosition) * ease);
        target->SetLocalScale(fromScale + (scale - fromScale) * ease);
        target->SetLocalEulerAngles({fromAngles.x, fromAngles.y, fromAngles.z + (angle - fromAngles.z) * ease});
        co_await NextFrame();
    }
    // The loop's last step falls short of the target, and a zero time skips the loop, so the exact
    // values are written here. Only the z angle changes.
    target->SetLocalPosition(position);
    target->SetLocalScale(scale);
    target->SetLocalEulerAngles({fromAngles.x, fromAngles.y, angle});
}

Routine ScoresAnimation::ShrinkBack(float duration)
{
    const Ref<SceneObject> row = &scoresItemToMove->Object();
    const Vector3 scale = row->LocalScale();
    // Divides the current scale by the factor that ScaleUp applied, so 1.2 returns to 1. It has to
    // follow a ScaleUp that has reached full size.
    co_await coTweenTransformTo(row, duration, row->LocalPosition(),
                                {scale.x / scaleMultiplier, scale.y / scaleMultiplier, scale.z},
                                row->LocalEulerAngles().z);
}
