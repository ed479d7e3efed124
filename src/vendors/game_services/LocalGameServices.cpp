/*
 * Plays the platform's game services in memory, with requests and shown screens noted in the
 * journal "game_services". A request writes its entry at once and passes its work to a common
 * helper, which runs it one frame later with a flag for success. Scores and achievements change
 * only in that later step, and only for a signed-in user. Nothing is stored on disk, so a new run
 * starts empty.
 */
#include "vendors/game_services/GameServices.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Logger.h"
#include "engine/device/Config.h"
#include "engine/scene/Time.h"
#include "vendors/Behaviour.h"
#include "vendors/Journal.h"

#include <algorithm>
#include <map>

using namespace engine;

namespace vendors {
namespace {

constexpr double COMPLETE = 100;

/// The services as a device without a network account has them: what is reported stays for the run.
class LocalGameServices : public GameServices {
public:
    std::optional<std::string> SignedInUser() const override
    {
        // A sign-in of this run wins over the setting: once SignIn has succeeded the user is
        // "local", even if the setting names another.
        if (signedIn)
            return signedIn;
        return Config::Find("game_services.user");
    }

    void IncrementEvent(const std::string& eventId, std::int64_t amount) override
    {
        WriteJournal("game_services", {{"event", eventId}, {"amount", amount}});
    }

    bool HasLocalUser() const override { return Behaviour::Of("game_services.local_user").Is("true"); }

    void SignIn(Delegate<bool> completed) override
    {
        WriteJournal("game_services", {{"signIn", HasLocalUser()}});
        // The local user is looked up again when the answer comes, so the result may differ from
        // the "signIn" value written to the journal above.
        Answer([this, completed](bool fine) {
            if (fine && HasLocalUser())
                signedIn = "local";
            completed(fine && HasLocalUser());
        });
    }

    void ReportScore(std::int64_t score, const std::string& leaderboardId, Delegate<bool> completed) override
    {
        WriteJournal("game_services", {{"score", score}, {"leaderboard", leaderboardId}});
        Answer([this, completed, score, leaderboardId](bool fine) {
            // The user is checked when the answer is due, not when the request is made, so a
            // SignIn requested earlier has had the chance to finish.
            fine = fine && SignedInUser().has_value();
            // Keeps the best score: 300 after 500 leaves 500. A new leaderboard starts at 0, so a
            // first score of -5 is kept as 0.
            if (fine)
                scores[leaderboardId] = std::max(scores[leaderboardId], score);
            completed(fine);
        });
    }

    void LoadAchievements(Delegate<std::vector<AchievementProgress>> loaded) override
    {
        // The count is of what is held now, whether or not a user is signed in to receive it.
        WriteJournal("game_services", {{"loadAchievements", static_cast<std::int64_t>(achievements.size())}});
        Answer([this, loaded](bool fine) {
            // Stays empty on failure or without a user, so the receiver cannot tell these from a
            // player who has no achievements yet.
            std::vector<AchievementProgress> list;
            if (fine && SignedInUser()) {
                for (const auto& [identifier, progress] : achievements)
                    list.push_back(progress);
            }
            loaded(list);
        });
    }

    void ReportProgress(const std::string& identifier, double percent, Delegate<bool> completed) override
    {
        WriteJournal("game_services", {{"achievement", identifier}, {"percent", percent}});
        Answer([this, completed, identifier, percent](bool fine) {
            fine = fine && SignedInUser().has_value();
            if (fine) {
                AchievementProgress& progress = achievements[identifier];
                progress.identifier = identifier;
                // Progress never falls and stays within 0 to 100: 25 after 40 leaves 40, and 130
                // becomes 100.
                progress.percentCompleted = std::clamp(std::max(progress.percentCompleted, percent), 0.0, COMPLETE);
                progress.completed = progress.percentCompleted >= COMPLETE;
                // Renewed by every accepted report, even one that does not raise the percentage.
                progress.lastReportedDate = Time::UtcSeconds();
            }
            completed(fine);
        });
    }

    void ShowLeaderboardUI() override
    {
        WriteJournal("game_services", {{"show", "leaderboard"}});
        Logger::Info("The local game services have no leaderboard screen of their own");
    }

    void ShowAchievementsUI() override
    {
        WriteJournal("game_services", {{"show", "achievements"}});
        Logger::Info("The local game services have no achievements screen of their own");
    }

    std::string Name() const override { return "the local game services"; }

private:
    /// On a later frame, as the real services answer; "game_services.answer=fail" fails it, "silent" never answers.
    static void Answer(std::function<void(bool)> deliver)
    {
        // The setting is read when the request is made, so changing it does not affect an answer
        // already on its way.
        const Behaviour answer = Behaviour::Of("game_services.answer");
        if (answer.Is("silent"))
            return;
        Scheduler::AfterFrames(1, [deliver, fine = !answer.Is("fail")] { deliver(fine); });
    }

    std::optional<std::string> signedIn;
    std::map<std::string, std::int64_t> scores;
    std::map<std::string, AchievementProgress> achievements;
};

} // namespace

GameServices& GameServices::Get()
{
    // The one instance, built on first use and kept until the program ends. The delayed answers
    // rely on this, as they hold a plain pointer to it.
    static LocalGameServices services;
    return services;
}

} // namespace vendors
