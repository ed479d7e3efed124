/*
 * Replays a climb by rewinding the list and playing it forward. The page is built with the new
 * standings, so Setup records where each row stands, then puts the player's row back to its old
 * slot and moves the rows in between up by one. Show grows the row and carries it to its recorded
 * slot, while each row it touches drops one slot and one place. Slots in initTransforms and rows
 * in pageItemsList share their indexes, and the whole replay depends on that.
 */
#include "game/rewards/scores/animation/PlaceChange.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScrollArea.h"
#include "game/core/logging/Log.h"
#include "game/rewards/scores/ScoresItem.h"
#include "game/rewards/scores/ScoresPage.h"

#include <algorithm>

REGISTER_COMPONENT(PlaceChange);

namespace {

/// How long an overtaken row takes to drop a slot.
constexpr float DROP_SECONDS = 0.3f;

/// The rows' triggers as rectangles of the page: a contact is an overlap of two of them.
bool Touch(const ScoresItem& one, const ScoresItem& other, float height)
{
    const Ref<ScoresItemCollision> first = one.CollisionHandler();
    const Ref<ScoresItemCollision> second = other.CollisionHandler();
    if (!first || !second || !first->Object().IsActiveSelf() || !second->Object().IsActiveSelf())
        return false;
    // Resting neighbours stand a gap apart; only a moving row reaches into another's slot.
    const float reach = height * 0.5f * (first->Object().LocalScale().y + second->Object().LocalScale().y) / 2;
    return std::abs(one.Object().LocalPosition().y - other.Object().LocalPosition().y) < reach;
}

} // namespace

void PlaceChange::Describe(Fields& field)
{
    ScoresAnimation::Describe(field);
    field("placeChangeAnimationDuration", placeChangeAnimationDuration);
    field("scaleUpDuration", scaleUpDuration);
    field("scaleDownDuration", scaleDownDuration);
}

bool PlaceChange::Setup(Ref<ScrollArea> area, Ref<ScoresPage> page, LeaderboardDelta climb, Ref<ScoresItem> row)
{
    // The base empties initTransforms, so it has to run before the slots are recorded below.
    ScoresAnimation::Setup(std::move(area), std::move(page), std::move(climb), std::move(row));
    const Ref<SceneObject> itemTemplate = scoresPage->ItemTemplate();
    const Ref<ScoresItem> templateRow = itemTemplate ? itemTemplate->Get<ScoresItem>() : nullptr;
    // The handlers of the page's rows are used without a check further on, so a template that
    // lacks one is refused here.
    if (!templateRow || !templateRow->CollisionHandler()) {
        Log::Error("PlaceChange.Setup: the row template has no collisionHandler");
        return false;
    }

    // This is the animation's own list: reordering it leaves the page's order alone.
    pageItemsList = scoresPage->Items();
    overtaken.clear();
    for (const Ref<ScoresItem>& item : pageItemsList) {
        item->CollisionHandler()->Object().SetActive(true);
        const SceneObject& object = item->Object();
        initTransforms.push_back(
            {object.LocalPosition(), object.LocalScale(), object.LocalEulerAngles().z, item->ScrollPosition()});
    }

    const auto found = std::ranges::find_if(
        pageItemsList, [&](const Ref<ScoresItem>& item) { return item->Place() == scoresItemToMove->Place(); });
    const int from = static_cast<int>(found - pageItemsList.begin());
    // The slot in the new standings, which is where ChangePlace will bring the row.
    scoresItemToMovePosition = from;
    const int count = static_cast<int>(pageItemsList.size());
    const int by = delta.PlaceDelta();
    // A climb from place 8 to 5 in a list of ten starts at index 4 and goes back 3 slots, to index
    // 7. If the list has only six rows, the row goes to the last index, 5; if it is already last,
    // nothing moves.
    if (from + by < count)
        MoveScoreItem(from, from + by);
    else if (count != from + 1)
        MoveScoreItem(from, count - 1);

    // MoveScoreItem also lowers the moved row's number, so the old place has to be written after
    // it.
    scoresItemToMove->SetPlace(delta.oldLeaderboardItem.place);
    SetScore(scoresItemToMove, delta.oldLeaderboardItem.score);
    AddSortingOrder(scoresItemToMove->Object(), 10);
    scrollableArea->SetValue(scoresItemToMove->ScrollPosition());
    return true;
}

void PlaceChange::MoveScoreItem(int from, int to)
{
    const Ref<ScoresItem> moved = pageItemsList.at(from);
    pageItemsList.erase(pageItemsList.begin() + from);
    pageItemsList.insert(pageItemsList.begin() + to, moved);
    if (to >= 1)
        moved->SetScrollPosition(pageItemsList.at(to - 1)->ScrollPosition());
    // After a move from index 4 to 7, the rows that were 6, 7 and 8 become 5, 6 and 7, their
    // places before the climb, and take the recorded positions of slots 4 to 6.
    for (int index = std::min(from, to); index <= std::max(from, to); ++index) {
        const Ref<ScoresItem>& item = pageItemsList.at(index);
        item->SetPlace(item->Place() - 1);
        item->Object().SetLocalPosition(initTransforms.at(index).pos);
    }
}

Routine PlaceChange::Show()
{
    isAnimating = true;
    co_await ScaleUp(scaleUpDuration);
    const Ref<SceneObject> trigger = &scoresItemToMove->CollisionHandler()->Object();
    // The row has just grown by scaleMultiplier. Dividing the trigger's scale by the same factor
    // keeps the larger row from touching its neighbours too early.
    trigger->SetLocalScale(trigger->LocalScale() / scaleMultiplier);

    // Contacts reported by the collider and the check in each frame of ChangePlace lead to the
    // same method; the overtaken list keeps a row from being handled twice.
    scoresItemToMove->CollisionHandler()->contact = {this, [this](Ref<Collider>) { TouchOvertaken(); }};
    co_await ChangePlace(placeChangeAnimationDuration);
    co_await ShrinkBack(scaleDownDuration);

    // Contacts change the number on the way up; writing it here makes the final place independent
    // of them.
    scoresItemToMove->SetPlace(delta.newLeaderboardItem.place);
    trigger->SetActive(false);
    isAnimating = false;
}

Routine PlaceChange::ChangePlace(float duration)
{
    const Vector3 from = scoresItemToMove->Object().LocalPosition();
    const float fromScroll = scoresItemToMove->ScrollPosition();
    const InitTransform target = initTransforms.at(scoresItemToMovePosition);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float ease = Ease(elapsed, duration);
        scoresItemToMove->Object().SetLocalPosition(from + (target.pos - from) * ease);
        scrollableArea->SetValue(fromScroll + (target.scrollPosition - fromScroll) * ease);
        SetScore(scoresItemToMove, static_cast<int>(delta.oldLeaderboardItem.score + delta.ScoreDelta() * ease));
        TouchOvertaken();
        co_await NextFrame();
    }
    SetScore(scoresItemToMove, delta.newLeaderboardItem.score);
}

void PlaceChange::TouchOvertaken()
{
    // OnOvertaking adds to overtaken but leaves pageItemsList unchanged, so this loop can go on
    // after a hit.
    for (const Ref<ScoresItem>& item : pageItemsList) {
        if (item == scoresItemToMove || std::ranges::count(overtaken, item) > 0)
            continue;
        if (Touch(*scoresItemToMove, *item, scoresPage->ItemHeight()))
            OnOvertaking(item);
    }
}

void PlaceChange::OnOvertaking(Ref<ScoresItem> touched)
{
    overtaken.push_back(touched);
    const auto at = std::ranges::find(pageItemsList, touched);
    const auto index = static_cast<std::size_t>(at - pageItemsList.begin());
    // The row returns to the slot it was recorded in, one below its rewound index: index 6 goes to
    // slot 7. The tween is not awaited, so several rows can drop at once.
    if (index + 1 < initTransforms.size()) {
        const InitTransform& slot = initTransforms[index + 1];
        coTweenTransformTo(&touched->Object(), DROP_SECONDS, slot.pos, slot.scale, slot.angle);
    }
    // The climbing row takes the place before the touched row gives it up. If the touched row
    // shows 7, the climber becomes 7 and the other 8; the reverse order would give both 8.
    scoresItemToMove->SetPlace(touched->Place());
    touched->SetPlace(touched->Place() + 1);
}
