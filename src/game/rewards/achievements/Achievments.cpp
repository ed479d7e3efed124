/*
 * Keeps earned achievements in the profile as a dictionary from enum name to a flag, which is
 * false until the services list the achievement as completed. `CheckForCompletedAchievements`
 * compares statistics, days and level with the thresholds and adds new names as false. Once a user
 * is signed in, `OnSuccessfullAuthentication` sends the experience as the score and loads the
 * services' list; `ProcessLoadedAchievements` then brings the flags into line with that list and
 * reports those still false. `AchievementsIds::Init` must have run by then, because identifiers
 * and names are resolved through its maps.
 */
#include "game/rewards/achievements/Achievments.h"

#include "engine/base/Logger.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "vendors/game_services/GameServices.h"

REGISTER_COMPONENT(Achievments);

using AchievementsIds::Id;
using AchievementsIds::PlayServiceType;

namespace {

constexpr double COMPLETE_PERCENT = 100;
// The level achievements have the numbers 2 to 36 and `Shredder` has 37, so one comparison tells
// the two groups apart.
constexpr int FIRST_NON_LEVEL_ACHIEVEMENT = static_cast<int>(Id::Shredder);

/// Each row: the counter's least value for each achievement, best first.
struct Threshold {
    std::int64_t least;
    Id achievement;
};
constexpr Threshold KILLS_IN_A_ROW[] = {{4, Id::Terminator}, {3, Id::Killer}, {2, Id::Shredder}};
// In seconds: 100 hours, 10 hours and 1 hour.
constexpr Threshold PLAYED_SECONDS[] = {{360000, Id::Colonel}, {36000, Id::Sergeant}, {3600, Id::Ordinary}};
constexpr Threshold DAYS_IN_A_ROW[] = {{50, Id::Fans}, {30, Id::Admirer}, {10, Id::Gambler}};

vendors::GameServices& Services()
{
    return vendors::GameServices::Get();
}

std::int64_t Counter(const BattleStatisticsManager::Counters& counters, std::string_view key)
{
    // A counter that the statistics lack, as a profile from elsewhere may, counts as 0.
    return counters.GetOr(key, 0);
}

} // namespace

void Achievments::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void Achievments::Describe(Fields& field)
{
    field.Method(BIND(ShowMyLeaderboard));
    field.Method(BIND(ShowMyAchievments));
}

void Achievments::OnWake()
{
    instance = this;
    Logger::Info(fmt::format("Cur play service is {}", EnumName(AchievementsIds::CurrentPlayService())));
}

void Achievments::OnStart()
{
    // The return matters: `Destroy` doesn't end this method, and `Init` would go on to look for a
    // row of the `Disabled` service.
    if (AchievementsIds::CurrentPlayService() == PlayServiceType::Disabled) {
        broker->Publish(GameCenterDisabledMessage{});
        Object().Destroy();
        return;
    }
    AchievementsIds::Init();
    broker->Receive<AfterHangarInitMessage>().Subscribe({this, [] {}});
}

void Achievments::OnDestroy()
{
    // Another component may have taken over `instance` since, and its entry must survive this
    // one's end.
    if (instance == this)
        instance = nullptr;
}

// The services' screens.

void Achievments::ShowMyLeaderboard()
{
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    if (!Services().HasLocalUser())
        return Log::Error("Can't show the leaderboard: the game services have no local user");
    const bool signedIn = Services().SignedInUser().has_value();
    Logger::Info(
        fmt::format("Show LEADERBOARD id = {}, authorized = {}!", AchievementsIds::GetLeaderboardId(), signedIn));
    if (signedIn)
        return Services().ShowLeaderboardUI();
    AuthenticateIfNeeded({this, [](bool success) {
                              if (success)
                                  Services().ShowLeaderboardUI();
                              else
                                  Log::Error("Cant ShowLeaderboardUI! Auth failed!");
                          }});
}

void Achievments::ShowMyAchievments()
{
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    if (!Services().HasLocalUser())
        return Log::Error("Can't show the achievements: the game services have no local user");
    if (Services().SignedInUser())
        return Services().ShowAchievementsUI();
    AuthenticateIfNeeded({this, [](bool success) {
                              if (success)
                                  Services().ShowAchievementsUI();
                              else
                                  Log::Error("Cant ShowMyAchievments! Auth failed!");
                          }});
}

// Signing in.

void Achievments::AuthenticateIfNeeded(Delegate<bool> callback)
{
    // Capturing by reference is enough, since the lambda is used only before this method returns.
    const auto answer = [&](bool success) {
        if (callback)
            callback(success);
    };
    if (Device::IsDevelopmentBuild())
        return Log::Error("The game services' sign-in is off in development builds: the app must be signed with the "
                          "release key");
    // These cases return without an answer, so a caller can't count on its callback being run.
    if (GameData::IsGame(Game::AmazonBuild) || !profile->IsBattleTutorialCompleted())
        return;
    if (!Services().HasLocalUser()) {
        Log::Error("Achievements are disabled: the game services have no local user");
        return answer(false);
    }
    if (Services().SignedInUser()) {
        Logger::Info("Loading the achievements");
        OnSuccessfullAuthentication();
        return answer(true);
    }
    if (!std::exchange(isSecondTryToAuthenticate, true)) {
        Logger::Info("Trying to sign in to the game services");
        return;
    }
    Log::Error("The sign-in to the game services failed; the game goes on without them");
    answer(false);
}

// Runs each time `AuthenticateIfNeeded` finds a signed-in user. The achievements themselves are
// not reported here but from `ProcessLoadedAchievements`, once the services' list has arrived.
void Achievments::OnSuccessfullAuthentication()
{
    Logger::Info("Achievments.OnSuccessfullAuthentication()");
    Services().ReportScore(profile->Experience(), AchievementsIds::GetLeaderboardId(), BIND(OnScoreReported));
    Services().LoadAchievements(BIND(ProcessLoadedAchievements));
}

void Achievments::OnScoreReported(bool success)
{
    Logger::Info(
        fmt::format("Reporting Scores to leaderboard {}. Result: {}", AchievementsIds::GetLeaderboardId(), success));
}

// Bookkeeping.

bool Achievments::IsSaved(Id achievement) const
{
    // Asks only whether the name is present. A flag of false still counts as saved: earned, but
    // not yet confirmed by the services.
    return profile->savedAchievements.IsDictionary() && profile->savedAchievements.Has(EnumName(achievement));
}

void Achievments::ProcessLoadedAchievements(const std::vector<vendors::AchievementProgress>& loaded)
{
    // `Has` and `Set` below need a dictionary, and a profile may come without one.
    if (!profile->savedAchievements.IsDictionary())
        profile->savedAchievements = Value::NewDictionary();
    std::string report;
    for (const vendors::AchievementProgress& item : loaded) {
        report += fmt::format("\t{} {} {} {}\n", item.identifier, item.percentCompleted, item.completed,
                              item.lastReportedDate);
        Id achievement{};
        if (!AchievementsIds::GetAchievementIdFromStoreId(item.identifier, achievement))
            continue;
        const std::string name(EnumName(achievement));
        // The list only updates entries that the profile already has; an achievement known to the
        // services alone is not added.
        if (!profile->savedAchievements.Has(name))
            continue;
        const bool saved = profile->savedAchievements[name].BoolOr(false);
        // The services' word wins both ways. A flag of true falls back to false if they list the
        // achievement as incomplete, and it is then reported again below; a completed one becomes
        // true.
        if (saved && !item.completed)
            profile->savedAchievements.Set(name, false);
        else if (item.completed)
            profile->savedAchievements.Set(name, true);
    }
    Logger::Info(fmt::format("Got {} achievements from {}\n{}", loaded.size(), Services().Name(), report));
    // Has to follow the loop, because the flags it has just corrected decide what is sent.
    ReportAllAchievements();
}

void Achievments::ReportAllAchievements()
{
    const Value& saved = profile->savedAchievements;
    Logger::Info(fmt::format("ReportAllAchievments(): savedAchievements.Count = {}", saved.Count()));
    if (!saved.IsDictionary())
        return;
    for (const auto& [name, value] : saved.Entries()) {
        // A flag of true means that the services already have the achievement, so it isn't sent
        // again.
        if (!value.BoolOr(false))
            ReportAchievement(name);
    }
}

void Achievments::ReportAchievement(const std::string& name)
{
    const std::optional<Id> achievement = ParseEnum<Id>(name);
    Id known{};
    // `GetAchieveIdFromEnumString` succeeds only for names that `Init` found in the service's row.
    // The next lookup throws on a missing name, so this check keeps it from doing so as long as
    // the service hasn't changed since.
    if (!achievement || !AchievementsIds::GetAchieveIdFromEnumString(name, known))
        return;
    const std::string storeCode = AchievementsIds::GetAchievementIdFromDataDic(known);
    Logger::Info(fmt::format("Start to report achievement {}, storeCode = {}", name, storeCode));
    // The lambda keeps its own copy of `name`, because the answer may come after the caller's
    // string is gone.
    Services().ReportProgress(storeCode, COMPLETE_PERCENT,
                              {this, [this, name](bool success) { OnAchievementReported(name, success); }});
}

// Only logs, and only while the hangar is the active scene. The saved flag stays false until a
// later list from the services shows the achievement as completed, so the same report may be sent
// more than once.
void Achievments::OnAchievementReported(std::string name, bool success)
{
    if (GameData::HangarSceneName() == Scenes::ActiveName())
        Logger::Info(fmt::format("ReportAchievement {}. Result: {}", name, success));
}

void Achievments::ReportAchievementWeb(const std::string& name)
{
    Logger::Info(fmt::format("Start to reportAchievement {}", name));
    const std::optional<Id> achievement = ParseEnum<Id>(name);
    // Level achievements are not posted: `ReachedLevel36` is 36 and stops here, while `Shredder`
    // with 37 goes on.
    if (!achievement || static_cast<int>(*achievement) < FIRST_NON_LEVEL_ACHIEVEMENT)
        return;
    // The text's key is built from the enum name, so `Killer` needs a text named `textKillerPost`.
    SocialSettings::GetSocialService()->PostAchievement(
        *achievement, Localizer::GetText("text" + name + "Post", Device::ProductName()));
}

void Achievments::AddAchievment(Id achievement)
{
    if (!profile->savedAchievements.IsDictionary())
        profile->savedAchievements = Value::NewDictionary();
    // An existing entry is left alone. Setting it again would turn a confirmed true into false and
    // cause another report.
    if (!IsSaved(achievement))
        profile->savedAchievements.Set(EnumName(achievement), false);
}

// What earns them.

void Achievments::CheckForCompletedAchievements()
{
    // Entries that the statistics or the level no longer support go first, then the checks add
    // what is earned now. The single save at the end covers both.
    DeleteUnearnedAchievements();
    // `Survivor` depends on one battle instead of the totals, so a battle without this counter at
    // 1 can't earn it.
    if (Counter(BattleStatisticsManager::BattleStats(), "ProperEndBattle") == 1)
        CheckSurvivorAchievment();
    const BattleStatisticsManager::Counters& overall = BattleStatisticsManager::OverallBattleStats();
    CheckKillsInARowAchievment(Counter(overall, "MaxKillsInARow"));
    CheckTimeAchievment(Counter(overall, "TotalPlayedTime"));
    CheckDaysInARowAchievment(profile->daysInARow);
    CheckReachedLevelAchievement();
    profile->SaveToServer();
}

void Achievments::CheckSurvivorAchievment()
{
    // `Counter` gives 0 for a missing entry, so statistics without `Deaths` count as a battle
    // without deaths.
    if (BattleStatisticsManager::isRoomFull && Counter(BattleStatisticsManager::BattleStats(), "Deaths") == 0)
        AddAchievment(Id::Survivor);
}

namespace {

/// The achievement of the highest threshold reached, and all below it.
template <std::size_t N>
std::vector<Id> Earned(const Threshold (&rows)[N], std::int64_t value)
{
    std::vector<Id> earned;
    // The loop doesn't stop at the first match: 3 kills in a row earn both `Killer` and
    // `Shredder`, and 1 earns nothing.
    for (const Threshold& row : rows) {
        if (value >= row.least)
            earned.push_back(row.achievement);
    }
    return earned;
}

} // namespace

void Achievments::CheckKillsInARowAchievment(std::int64_t count)
{
    for (const Id achievement : Earned(KILLS_IN_A_ROW, count))
        AddAchievment(achievement);
}

// For example, 40,000 seconds earn `Sergeant` and `Ordinary` but not `Colonel`.
void Achievments::CheckTimeAchievment(std::int64_t seconds)
{
    for (const Id achievement : Earned(PLAYED_SECONDS, seconds))
        AddAchievment(achievement);
}

// For example, 30 days earn `Admirer` and `Gambler`, and 9 earn nothing.
void Achievments::CheckDaysInARowAchievment(int days)
{
    for (const Id achievement : Earned(DAYS_IN_A_ROW, days))
        AddAchievment(achievement);
}

void Achievments::CheckReachedLevelAchievement()
{
    const int level = profile->Level();
    // Without this limit the loop would run past `ReachedLevel36` into `Shredder`, which has the
    // next number.
    if (level > AchievementsIds::LAST_LEVEL_ACHIEVEMENT)
        return;
    // Adds the lower levels too, so none is missed if several were gained since the last check.
    // Level 4 gives `ReachedLevel2` to `ReachedLevel4`; level 1 gives nothing.
    for (int reached = static_cast<int>(Id::ReachedLevel2); reached <= level; ++reached)
        AddAchievment(static_cast<Id>(reached));
}

void Achievments::DeleteUnearnedAchievements()
{
    if (!profile->savedAchievements.IsDictionary())
        return;
    const BattleStatisticsManager::Counters& overall = BattleStatisticsManager::OverallBattleStats();
    const auto unearned = [&](Id achievement, const Threshold* rows, std::size_t count, std::string_view counter) {
        // A missing counter is no proof that nothing was earned. Reading it as 0, as `Counter`
        // does, would remove every achievement in `rows`.
        if (!overall.Contains(counter))
            return false;
        for (std::size_t index = 0; index < count; ++index) {
            if (rows[index].achievement == achievement)
                return overall.GetOr(counter, 0) < rows[index].least;
        }
        // An achievement that isn't in `rows` doesn't depend on this counter, so the counter can't
        // remove it.
        return false;
    };
    // Names are collected first and removed after the loop, so the dictionary doesn't change while
    // its entries are being walked.
    std::vector<std::string> removed;
    for (const auto& [name, value] : profile->savedAchievements.Entries()) {
        Id achievement{};
        if (!AchievementsIds::GetAchieveIdFromEnumString(name, achievement))
            continue;
        const int number = static_cast<int>(achievement);
        // At level 10 `ReachedLevel11` goes, and with a best of 3 kills `Terminator` goes while
        // `Killer` stays. The achievements for days in a row and `Survivor` are not tested here,
        // so a lower day count later doesn't take them away.
        if ((number <= AchievementsIds::LAST_LEVEL_ACHIEVEMENT && number > profile->Level()) ||
            unearned(achievement, PLAYED_SECONDS, std::size(PLAYED_SECONDS), "TotalPlayedTime") ||
            unearned(achievement, KILLS_IN_A_ROW, std::size(KILLS_IN_A_ROW), "MaxKillsInARow"))
            removed.push_back(name);
    }
    for (const std::string& name : removed)
        profile->savedAchievements.Remove(name);
}

void Achievments::CheckForDeadAchievementIds()
{
    if (!profile->savedAchievements.IsDictionary())
        return;
    std::vector<std::string> dead;
    for (const auto& [name, value] : profile->savedAchievements.Entries()) {
        // The test is against the enum, not the service's row, so an achievement that the current
        // service merely lacks is kept.
        if (!ParseEnum<Id>(name))
            dead.push_back(name);
    }
    for (const std::string& name : dead)
        profile->savedAchievements.Remove(name);
}
