/*
 * Declares the component that remembers leaderboard places between hangar visits and also serves
 * as the queued page that plays a climb. What must outlast one visit is static; the chosen climb,
 * the ready flags and the window belong to the instance and start anew with it. LeaderboardDeltas,
 * GetDeltasToShow and CheckScoresDataForDelta form a chain, each narrowing the result of the one
 * before.
 */
#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/rewards/scores/animation/LeaderboardDelta.h"
#include "game/ui/pages/IQueueablePage.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class IMessageBrokerGlobal;
class ProfileInfo;
class ScoresAnimationController;

/// Keeps for the run the player's place in every leaderboard of the box, and after a battle queues the window that
/// shows his best climb.
class ScoresAnimationManager : public Component, public IQueueablePage {
public:
    static constexpr const char* PAGE_NAME = "ScoresAnimation";
    using Items = std::map<std::string, std::map<std::string, LeaderboardItem>>;

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    static Ref<ScoresAnimationManager> Instance() { return instance; }
    // False while no instance is registered, so it may be asked at any time.
    static bool Dbg() { return instance && instance->debug; }

    void BeforeActivation() override {}
    void Activated() override;

    std::optional<std::vector<LeaderboardDelta>> LeaderboardDeltas() const;
    std::optional<std::vector<LeaderboardDelta>> GetDeltasToShow(const std::vector<LeaderboardDelta>& deltas,
                                                                 const Value& scoresData, const Value& friends) const;
    // Expects a climb that has been through GetDeltasToShow, since the answer depends on the
    // animation set there.
    static bool CheckScoresDataForDelta(const LeaderboardDelta& delta, const Value& scoresData, const Value& friends);
    void SaveOldLeaderboardItemByAreaByTime();
    void SaveOldFriendsLeaderboardItem();
    void SaveOldLeaderboardItems();
    void CheckBothReady();
    void Init();
    void Show();
    /// A developer's look at the window with made-up boards; nothing in the game calls it.
    void TestScoresAnimation();

    /// For tests: what is kept between hangar visits.
    static Items& OldItems() { return oldLeaderboardItemByAreaByTime; }
    static std::optional<LeaderboardItem>& OldFriendsItem() { return oldFriendsLeaderboardItem; }
    const std::optional<LeaderboardDelta>& DeltaToShow() const { return deltaToShow; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnScoresHighlightedItemsReady();
    void OnFriendsScoresHighlightedItemsReady();
    void QueuePage() const;
    static Value EntriesOf(const LeaderboardDelta& delta, const Value& scoresData, const Value& friends);

    // Keyed by time, then by area; the friends' place is kept apart below.
    static inline Items oldLeaderboardItemByAreaByTime;
    static inline std::optional<LeaderboardItem> oldFriendsLeaderboardItem;
    static inline Ref<ScoresAnimationManager> instance;

    Ref<SceneObject> windowsTemplate;
    Ref<SceneObject> windowsAnchorPoint;
    bool debug = false;
    // Empty until a climb passes every check; Activated does nothing without it.
    std::optional<LeaderboardDelta> deltaToShow;
    // Null until the first Init, which makes the window; later calls reuse it.
    Ref<ScoresAnimationController> scoresAnimationController;
    // Set once a climb has been chosen. From then on the messages store places without comparing
    // them.
    bool safeToSaveOldLeaderboardItems = false;
    bool scoresHighlightedItemsReady = false;
    bool friendsScoresHighlightedItemReady = false;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
