#pragma once

#include "game/Engine.h"
#include "game/rewards/achievements/AchievementsIds.h"

#include <string>
#include <vector>

class IMessageBrokerGlobal;
class ProfileInfo;

namespace vendors {
struct AchievementProgress;
}

/// The player's achievements with the platform's game services: what earns each, their bookkeeping in the profile,
/// their reports, the score report to the platform's leaderboard and the services' own screens. On a platform without
/// game services it says so and leaves.
class Achievments : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);

    static Ref<Achievments> Instance() { return instance; }

    void Describe(Fields& field) override;

    void ShowMyLeaderboard();
    void ShowMyAchievments();
    /// The callback, which may be empty, gets whether the player is signed in to the services.
    void AuthenticateIfNeeded(Delegate<bool> callback);

    void OnSuccessfullAuthentication();
    void ProcessLoadedAchievements(const std::vector<vendors::AchievementProgress>& loaded);
    void ReportAllAchievements();
    void ReportAchievement(const std::string& name);
    void ReportAchievementWeb(const std::string& name);
    void AddAchievment(AchievementsIds::Id achievement);

    void CheckForCompletedAchievements();
    void DeleteUnearnedAchievements();
    void CheckSurvivorAchievment();
    void CheckKillsInARowAchievment(std::int64_t count);
    void CheckTimeAchievment(std::int64_t seconds);
    void CheckDaysInARowAchievment(int days);
    void CheckReachedLevelAchievement();
    void CheckForDeadAchievementIds();

    static inline bool isSecondTryToAuthenticate = false;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnScoreReported(bool success);
    void OnAchievementReported(std::string name, bool success);
    bool IsSaved(AchievementsIds::Id achievement) const;

    static inline Ref<Achievments> instance;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
