/*
 * Finds the leaderboard in which the player has climbed since his places were last stored, and
 * queues a window that plays that climb. Two broker messages drive it, one for the box's own rows
 * and one for the friends' row. On the first hangar entry they only store the places; later, once
 * both have come, CheckBothReady compares, stores the new places, ranks the climbs and keeps the
 * first one its data can support. Activated then builds the window and plays the kept climb. The
 * stored places are static, so they outlast the component, and the comparison must run before they
 * are overwritten.
 */
#include "game/rewards/scores/animation/ScoresAnimationManager.h"

#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/value/Json.h"
#include "engine/web/wire/SocialAnswers.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/media/voice/VoiceEventKey.h"
#include "game/rewards/scores/ScoresController.h"
#include "game/rewards/scores/ScoresItem.h"
#include "game/rewards/scores/ScoresPage.h"
#include "game/rewards/scores/animation/ScoresAnimationController.h"
#include "game/server/ProfileInfo.h"
#include "game/social/clans/Clan.h"
#include "game/social/friends/FriendsManager.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>
#include <functional>

REGISTER_COMPONENT(ScoresAnimationManager);

namespace {

constexpr const char* FRIENDS = "friends";
namespace social = engine::social;

constexpr const char* CLANS = social::board::CLANS;

// Copies the numbers out of the row, so what is stored does not depend on the row object living
// on. A row whose type does not implement ICanHazScore, or that has no score, counts as 0; only
// the place decides whether there was a climb.
LeaderboardItem ItemOf(const ScoresItem& row)
{
    const auto* scored = dynamic_cast<const ICanHazScore*>(&row);
    return {row.Place(), scored ? scored->Score().value_or(0) : 0};
}

// Null when the box, its friends page or the highlighted row is absent, so callers need just one
// test.
Ref<ScoresItem> OwnFriendsRow()
{
    const Ref<ScoresController> box = ScoresController::Instance();
    const Ref<FriendsScoresPage> page = box ? box->FriendsScores() : nullptr;
    return page ? page->HighlightedItem() : nullptr;
}

// Goes out at error level, but only with the debug field on. Callers build the text before the
// flag is tested, so a costly line costs the same with debug off.
void Trace(const std::string& line)
{
    if (ScoresAnimationManager::Dbg())
        Log::Error(line);
}

} // namespace

std::string LeaderboardItem::ToString() const
{
    return fmt::format("[LeaderboardItem: place = {}, score = {}]", place, score);
}

// The animation prints as empty text until GetDeltasToShow has chosen one.
std::string LeaderboardDelta::ToString() const
{
    return fmt::format("[LeaderboardDelta: time = {}, area = {}, oldLeaderboardItem = {}, newLeaderboardItem = {}, "
                       "PlaceDelta = {}, ScoreDelta = {}, animation = {}]",
                       time, area, oldLeaderboardItem.ToString(), newLeaderboardItem.ToString(), PlaceDelta(),
                       ScoreDelta(), animation ? std::string(EnumName(*animation)) : std::string());
}

void ScoresAnimationManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void ScoresAnimationManager::Describe(Fields& field)
{
    field.Required("windowsTemplate", windowsTemplate);
    field.Required("windowsAnchorPoint", windowsAnchorPoint);
    field("debug", debug);
}

// Subscribes through the broker, so Construct must have run before this.
void ScoresAnimationManager::OnWake()
{
    instance = this;
    broker->Receive<ScoresHighlightedItemsReadyMessage>().Subscribe(BIND(OnScoresHighlightedItemsReady));
    broker->Receive<FriendsScoresHighlightedItemsReadyMessage>().Subscribe(BIND(OnFriendsScoresHighlightedItemsReady));
}

void ScoresAnimationManager::OnDestroy()
{
    // Another instance may already have registered itself in its OnWake; clearing without this
    // test would drop that one.
    if (instance == this)
        instance = nullptr;
}

void ScoresAnimationManager::OnScoresHighlightedItemsReady()
{
    scoresHighlightedItemsReady = true;
    // In either case the message only refreshes the stored places: on the first entry there is
    // nothing earlier to compare with, and after a climb has been chosen a repeated message must
    // not choose or queue another.
    if (HangarController::FirstEnter() || safeToSaveOldLeaderboardItems)
        return SaveOldLeaderboardItemByAreaByTime();
    CheckBothReady();
}

void ScoresAnimationManager::OnFriendsScoresHighlightedItemsReady()
{
    friendsScoresHighlightedItemReady = true;
    // The same rule as for the box's rows, but it stores the friends' place alone, so the two
    // messages may come in either order.
    if (HangarController::FirstEnter() || safeToSaveOldLeaderboardItems)
        return SaveOldFriendsLeaderboardItem();
    CheckBothReady();
}

void ScoresAnimationManager::SaveOldLeaderboardItemByAreaByTime()
{
    const Ref<ScoresController> box = ScoresController::Instance();
    if (!box)
        return;
    // Cleared only after the box is known to exist, so a missing box leaves the earlier places in
    // force. A board that no longer has a highlighted row drops out here instead of keeping an
    // outdated place.
    oldLeaderboardItemByAreaByTime.clear();
    for (const auto& [time, areas] : box->HighlightedItemByAreaByTime()) {
        for (const auto& [area, row] : areas) {
            if (row)
                oldLeaderboardItemByAreaByTime[time][area] = ItemOf(*row);
        }
    }
}

// Without an own row the place stored before is kept, unlike the map of the other boards, which is
// rebuilt from nothing.
void ScoresAnimationManager::SaveOldFriendsLeaderboardItem()
{
    if (const Ref<ScoresItem> own = OwnFriendsRow())
        oldFriendsLeaderboardItem = ItemOf(*own);
}

void ScoresAnimationManager::SaveOldLeaderboardItems()
{
    SaveOldLeaderboardItemByAreaByTime();
    SaveOldFriendsLeaderboardItem();
}

// Pairs each highlighted row with the place stored for the same time and area and keeps the pairs
// where the place number fell. Boards present on one side only are passed over. The result is
// either nullopt or a list with at least one climb. With no stored boards at all it gives up
// before looking at the friends.
std::optional<std::vector<LeaderboardDelta>> ScoresAnimationManager::LeaderboardDeltas() const
{
    const Ref<ScoresController> box = ScoresController::Instance();
    if (!box || oldLeaderboardItemByAreaByTime.empty())
        return std::nullopt;

    std::vector<LeaderboardDelta> deltas;
    for (const auto& [time, areas] : box->HighlightedItemByAreaByTime()) {
        const auto kept = oldLeaderboardItemByAreaByTime.find(time);
        if (kept == oldLeaderboardItemByAreaByTime.end())
            continue;
        for (const auto& [area, row] : areas) {
            const auto old = kept->second.find(area);
            if (!row || old == kept->second.end())
                continue;
            const LeaderboardItem now = ItemOf(*row);
            // A smaller number is a better place: from 12 to 9 gives 3 and is kept, from 9 to 9
            // gives 0 and from 9 to 12 gives -3, and both are dropped.
            if (old->second.place - now.place >= 1)
                deltas.push_back({time, area, old->second, now, std::nullopt});
        }
    }
    if (const Ref<ScoresItem> own = OwnFriendsRow(); own && oldFriendsLeaderboardItem) {
        const LeaderboardItem now = ItemOf(*own);
        // The friends' table has no time of its own, so its climb is recognised by the area;
        // EntriesOf tests that before it uses the time.
        if (oldFriendsLeaderboardItem->place - now.place > 0)
            deltas.push_back({"", FRIENDS, *oldFriendsLeaderboardItem, now, std::nullopt});
    }
    if (deltas.empty())
        return std::nullopt;
    return deltas;
}

Value ScoresAnimationManager::EntriesOf(const LeaderboardDelta& delta, const Value& scoresData, const Value& friends)
{
    if (delta.area == FRIENDS)
        return friends;
    return scoresData[delta.time][delta.area][engine::social::board::ROWS];
}

// Chooses the animation for each climb and orders them for showing: first the ChangePlace climbs,
// then the TransitionNumbers ones, each group by falling ratio, with the player's preferred page
// moved to the front of all. The caller takes the first climb that passes CheckScoresDataForDelta,
// so the order decides what is seen.
std::optional<std::vector<LeaderboardDelta>>
ScoresAnimationManager::GetDeltasToShow(const std::vector<LeaderboardDelta>& deltas, const Value& scoresData,
                                        const Value& friends) const
{
    if (deltas.empty())
        return std::nullopt;

    // Equal ratios replace one another; the best climb relative to where it started comes first.
    std::map<float, LeaderboardDelta, std::greater<>> changePlace;
    std::map<float, LeaderboardDelta, std::greater<>> transitionNumbers;
    for (const LeaderboardDelta& delta : deltas) {
        if (delta.PlaceDelta() < 1)
            continue;
        const Value entries = EntriesOf(delta, scoresData, friends);
        int index = -1;
        if (delta.area == CLANS) {
            // The clan board lists clans, not players, so the row is matched by clan id, and a
            // player without a clan has no row to look for.
            if (!profile->Clan())
                continue;
            for (int at = 0; at < entries.Count() && index < 0; ++at) {
                if (Clan::Create(JsonPrefs(entries.Items()[at]))->id == profile->Clan()->id)
                    index = at;
            }
        } else {
            for (int at = 0; at < entries.Count() && index < 0; ++at) {
                if (entries.Items()[at][social::player::ID].IntOr(0) == profile->profileId)
                    index = at;
            }
        }
        // The climb is measured against its starting place: a PlaceDelta of 49 from place 50 gives
        // 0.98 and goes ahead of 3 from place 12, which gives 0.25. Raising the divisor to at
        // least 1 keeps a starting place of 0 from dividing by zero.
        const float ratio =
            static_cast<float>(delta.PlaceDelta()) / static_cast<float>(std::max(delta.oldLeaderboardItem.place, 1));
        LeaderboardDelta candidate = delta;
        // The index counts from 0, so this holds when the player's row is the last one. With 7
        // entries, index 6 gives 7 == 7 and TransitionNumbers, while index 3 gives 7 against 4 and
        // ChangePlace.
        if (entries.Count() == index + 1) {
            candidate.animation = Animation::TransitionNumbers;
            transitionNumbers.insert_or_assign(ratio, candidate);
        } else {
            candidate.animation = Animation::ChangePlace;
            changePlace.insert_or_assign(ratio, candidate);
        }
        Trace("ScoresAnimationManager.GetDeltasToShow candidate " + candidate.ToString());
    }

    std::vector<LeaderboardDelta> result;
    result.reserve(changePlace.size() + transitionNumbers.size());
    // Any ChangePlace climb goes before every TransitionNumbers one, even one with a higher ratio.
    for (const auto& [ratio, delta] : changePlace)
        result.push_back(delta);
    for (const auto& [ratio, delta] : transitionNumbers)
        result.push_back(delta);

    if (const Ref<ScoresController> box = ScoresController::Instance()) {
        std::string keyTime;
        std::string keyPlace;
        box->GetPreferredScoresPage(keyTime, keyPlace);
        const auto preferred = std::ranges::find_if(
            result, [&](const LeaderboardDelta& delta) { return delta.time == keyTime && delta.area == keyPlace; });
        // Moves the preferred climb to the front and keeps the others in their order: with C
        // preferred, A B C D becomes C A B D.
        if (preferred != result.end())
            std::rotate(result.begin(), preferred, preferred + 1);
    }
    for (const LeaderboardDelta& delta : result)
        Trace("ScoresAnimationManager.GetDeltasToShow " + delta.ToString());
    if (result.empty())
        return std::nullopt;
    return result;
}

// ChangePlace needs at least two entries, the player's row and another for it to pass. Any other
// animation passes whatever the table holds, and so does a climb with no animation chosen yet.
bool ScoresAnimationManager::CheckScoresDataForDelta(const LeaderboardDelta& delta, const Value& scoresData,
                                                     const Value& friends)
{
    const bool passes = delta.animation != Animation::ChangePlace || EntriesOf(delta, scoresData, friends).Count() >= 2;
    Trace(fmt::format("ScoresAnimationManager.CheckScoresDataForDelta({}) == {}", delta.ToString(),
                      passes ? "true" : "false"));
    return passes;
}

void ScoresAnimationManager::CheckBothReady()
{
    // Whichever message comes second gets past this test. The ready flags are not cleared, so
    // until a climb is chosen each further message compares again.
    if (!scoresHighlightedItemsReady || !friendsScoresHighlightedItemReady || !ScoresController::Instance())
        return;
    const std::optional<std::vector<LeaderboardDelta>> deltas = LeaderboardDeltas();
    // Must follow LeaderboardDeltas: stored earlier, the new places would be compared with
    // themselves and no climb would ever be found. It also comes before the early returns, so a
    // climb that cannot be shown is not found again by the next comparison.
    SaveOldLeaderboardItems();
    if (!deltas)
        return;

    const Value& scoresData = ScoresController::ScoresData();
    const Value& friends = FriendsManager::FriendsScoresData;
    const auto toShow = GetDeltasToShow(*deltas, scoresData, friends);
    if (!toShow)
        return;
    const auto first = std::ranges::find_if(
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the friends' table is a static, set
        *toShow, [&](const LeaderboardDelta& delta) { return CheckScoresDataForDelta(delta, scoresData, friends); });
    if (first == toShow->end())
        return;
    deltaToShow = *first;
    // From here on the message handlers only refresh the stored places, so deltaToShow stays as
    // chosen.
    safeToSaveOldLeaderboardItems = true;
    // A missing entry reads as 0 and lets the page be queued. With the value 1 nothing is queued,
    // though the chosen climb is still kept for Activated.
    if (BattleStatisticsManager::BattleStats().GetOr("ConnectionFailed", 0) != 1)
        QueuePage();
}

// The page carries only its name and a voice key; the climb itself waits in deltaToShow until
// Activated reads it.
void ScoresAnimationManager::QueuePage() const
{
    const VoiceEventKey voice =
        profile->IsPlayerVIP() ? VoiceEventKey::LeaderBoardWindowVIP : VoiceEventKey::LeaderBoardWindow;
    GUIPager::EnqueuePage(PAGE_NAME, true, true, static_cast<int>(voice));
}

void ScoresAnimationManager::Activated()
{
    if (!deltaToShow)
        return Trace("ScoresAnimationManager.Activated: nothing to show");
    Init();
    Show();
}

// The window is copied from the template once and reused afterwards. The copy is hidden at once
// and stays so until Show has filled it, and StopAll ends whatever an earlier showing left
// running.
void ScoresAnimationManager::Init()
{
    if (!scoresAnimationController) {
        const Ref<SceneObject> window = windowsTemplate->Copy({.parent = windowsAnchorPoint});
        window->SetActive(false);
        scoresAnimationController = window->Get<ScoresAnimationController>();
    }
    scoresAnimationController->StopAll();
}

void ScoresAnimationManager::Show()
{
    // The null tests must stay ahead of the controller's Init, which dereferences both. The boards
    // are read afresh here, so they may differ from those the climb was chosen by; if Init refuses
    // them, the player goes to the main menu instead of an empty window.
    if (!scoresAnimationController || !deltaToShow ||
        !scoresAnimationController->Init(ScoresController::ScoresData(), FriendsManager::FriendsScoresData,
                                         *deltaToShow)) {
        GUIPager::SetActivePage(GUIPager::MAIN_MENU, true, false);
        return;
    }
    // The object becomes active only after Init has succeeded, and before the controller's own
    // Show is called.
    scoresAnimationController->Object().SetActive(true);
    scoresAnimationController->Show();
}

void ScoresAnimationManager::TestScoresAnimation()
{
    const auto entry = [](int id, const char* name, int score) {
        return ValueDictionary{{social::player::ID, id},
                               {social::player::NICK_NAME, name},
                               {social::player::SCORE, score},
                               {social::board::COUNTRY_CODE, "xx"}};
    };
    ValueList board;
    // Scores fall by 1000 a row, from 99001 for id 1 to 93001 for the seventh row, which carries
    // the player's own id.
    for (int id = 1; id <= 7; ++id)
        board.push_back(entry(id == 7 ? profile->profileId : id, id == 7 ? "You" : "Rival", 100001 - id * 1000));
    Value area = ValueDictionary{{social::board::NAME, "Sample"}, {social::board::ROWS, board}};
    Value times = ValueDictionary{{social::board::WORLD, area}, {"country", area}, {"region", area}, {CLANS, area}};
    const Value data = ValueDictionary{{social::board::ALL_TIME, times}, {social::board::WEEK, times}};
    const Value friends = board;

    // The first climb goes from place 50 to 1, the second stays at 21 and changes only its score.
    const std::vector<LeaderboardDelta> deltas = {
        {social::board::ALL_TIME, social::board::WORLD, {50, -500}, {1, 100001}, std::nullopt},
        {social::board::WEEK, "region", {21, -500}, {21, 100001}, std::nullopt},
    };
    // Cleared first, so a run that finds no suitable climb does not leave an earlier one to be
    // shown.
    deltaToShow.reset();
    if (const auto toShow = GetDeltasToShow(deltas, data, friends)) {
        for (const LeaderboardDelta& delta : *toShow) {
            if (CheckScoresDataForDelta(delta, data, friends)) {
                deltaToShow = delta;
                break;
            }
        }
    }
    QueuePage();
}
