#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vendors {

/// One achievement as the services report it.
struct AchievementProgress {
    std::string identifier;
    double percentCompleted = 0;
    bool completed = false;            ///< At 100 percent.
    std::int64_t lastReportedDate = 0; ///< Unix time; 0 if never reported.
};

/// The platform's game services: a user, achievements, a leaderboard and their own screens.
class GameServices {
public:
    /// The local one, which writes the journal "game_services". The setting "game_services.user" signs a user in,
    /// "game_services.local_user=false" leaves the device without one, and "game_services.answer=fail" fails every
    /// request; every answer comes on a later frame.
    static GameServices& Get();

    virtual ~GameServices() = default;

    /// The user's id, or none while nobody is signed in.
    virtual std::optional<std::string> SignedInUser() const = 0;
    virtual void IncrementEvent(const std::string& eventId, std::int64_t amount) = 0;

    /// Whether the device has a user of the services at all, signed in or not.
    virtual bool HasLocalUser() const = 0;
    virtual void SignIn(engine::Delegate<bool> completed) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             engine::Delegate<bool> completed) = 0;
    virtual void LoadAchievements(engine::Delegate<std::vector<AchievementProgress>> loaded) = 0;
    virtual void ReportProgress(const std::string& identifier, double percent, engine::Delegate<bool> completed) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
    /// The services' name, for the log.
    virtual std::string Name() const = 0;
};

} // namespace vendors
