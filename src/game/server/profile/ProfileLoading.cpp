/*
 * Fills the profile from a complete record of the server. LoadProfile checks the outer record for
 * its id, timestamp and data; ApplyLoadedData then lets a ProfileReader go through the data and
 * announces the result. LoadWhole fixes the order of the steps, some of which rely on values
 * stored by earlier ones. A ValueError from any step ends the load, is logged, and comes back to
 * the caller as false.
 */
#include "engine/base/Numbers.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/json/Conversion.h"
#include "game/core/logging/DT.h"
#include "game/core/logging/Log.h"
#include "game/core/logging/SentryDataProxy.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/TimeStamps.h"
#include "game/rewards/quests/QuestsInfo.h"
#include "game/server/profile/ProfileReader.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

namespace {

constexpr int LEVEL_BEYOND_TUTORIALS = 4;

void Require(bool isReadable, std::string_view key)
{
    if (!isReadable)
        throw ValueError(fmt::format("Can't read {} value", key));
}

int RequiredInt(const JsonPrefs& prefs, std::string_view key)
{
    // The fallback of -1 lets one test cover both cases: a missing value fails just like a
    // negative one, while 0 passes.
    const int value = prefs.ValueInt(key, -1);
    Require(value >= 0, key);
    return value;
}

double RequiredDouble(const JsonPrefs& prefs, std::string_view key)
{
    const double value = prefs.ValueDouble(key, -1);
    Require(value >= 0, key);
    return value;
}

} // namespace

bool ProfileInfo::LoadProfile(const Value& record)
{
    if (!record.IsDictionary()) {
        Log::Error("Can't get profile data for loading!");
        return false;
    }
    // Both conversions give an optional, and the test below asks only whether there is a value, so
    // an id of 0 is accepted.
    const auto playerId = ConvertValue<int>(record["playerId"]);
    const auto timestamp = ConvertValue<std::int64_t>(record["timestamp"]);
    if (!record.Has("data") || !timestamp || !playerId) {
        Log::Error("Can't get 'data', 'timestamp' or 'playerId' from profile data for loading!");
        return false;
    }
    profileId = *playerId;
    // Set before the data is read, so the id is already in place if a fault is logged there.
    SentryDataProxy::SetProfileId(profileId);
    return ApplyLoadedData(record["data"], *timestamp);
}

bool ProfileInfo::ApplyLoadedData(const Value& document, std::int64_t timestamp)
{
    // A fault skips the notifications below. Fields stored before it keep their new values, as
    // nothing is rolled back.
    try {
        ProfileReader(*this, document).LoadWhole(timestamp);
    } catch (const ValueError& fault) {
        Log::Error(fault.what());
        return false;
    }
    // A whole load always reads the vehicles, hence true: the shop's listeners are told as well.
    NotifyAboutChanges(true);
    // Sent last, when the profile is complete. It carries the document itself, so a listener can
    // read keys of its own from it.
    broker->Publish(ApplyLoadedDataMessage{std::make_shared<JsonPrefs>(document)});
    return true;
}

// The order matters. LoadEssentials stores the current vehicle that SetInstalledUnitOfCrews
// depends on, and the vehicles must be in place before the tutorials are judged.
void ProfileReader::LoadWhole(std::int64_t timestamp)
{
    LoadEssentials();
    ReadCrews();
    SetInstalledUnitOfCrews();
    LoadVip();
    // GetVehiclesFromDict merely logs an empty or missing dictionary and returns. This test makes
    // it fail the load instead, before the sections below are touched.
    Require(Dictionary("Tanks").Count() > 0, "Tanks");
    LoadProgress();
    LoadSettings();
    LoadRewards();
    LoadFlags();
    LoadSections();
    GetVehiclesFromDict();

    // Reached only if none of the steps above threw, so a failed load keeps the timestamp of the
    // last good one.
    profile.lastProfileSaveTimestamp = timestamp;
    DT::Log("Profile data loaded, lastProfileSaveTimestamp={0}", timestamp);
    LoadLoggingSwitches();
    TakeIfPresent("Ads", profile.adsDict);
    LoadFlashSale();
    // Comes after GetVehiclesFromDict because, without a stored flag, the buyVehicle tutorial
    // counts as done when the profile holds more than one vehicle.
    GetAccomplishedTutorials();
}

void ProfileReader::LoadEssentials()
{
    profile.gold = RequiredInt(prefs, "Gold");
    profile.silver = RequiredInt(prefs, "Silver");
    const std::string name = prefs.ValueString("NickName");
    // ValueString has no negative to test for, so here an empty name stands for a missing one.
    Require(!name.empty(), "NickName");
    profile.SetPlayerName(name);
    profile.playerEmail = prefs.ValueString("Email");
    profile.SetExperience(RequiredInt(prefs, "Experience"));
    profile.didTapjoyEngagementSend = prefs.ValueBool("DidTapjoyEngagementSend", profile.didTapjoyEngagementSend);

    profile.fuel = RequiredDouble(prefs, "Fuel");
    profile.maxFuel = RequiredInt(prefs, "MaxFuel");
    profile.lastVisit = RequiredDouble(prefs, "LastVisit");
    profile.isFuelForInviteAvailable = prefs.ValueBool("IsFuelForInviteAvailable", true);
    profile.currentVehicle = RequiredInt(prefs, "CurrentTank");

    profile.isGoldDiscountLimitReached = prefs.ValueBool("IsGoldDiscountLimitReached");
    profile.isSilverDiscountLimitReached = prefs.ValueBool("IsSilverDiscountLimitReached");
    profile.isVipDiscountLimitReached = prefs.ValueBool("IsVipDiscountLimitReached");
}

void ProfileReader::LoadVip()
{
    // The date has to be stored first, since the status below is worked out from it. The
    // comparison is strict: with an expiry of 2000 the player is VIP at 1999 and no longer at
    // 2000.
    profile.SetVipExpirationDate(prefs.ValueLong("VipExpiration", ToLong(MiscToolsCommon::unixOrigin())));
    // The running clock may not have started yet; the server's own time has come with the options.
    profile.SetIsPlayerVIP(GameData::DateTimeToUnixTimeStamp(GameData::ServerTime()) < profile.vipExpirationDate);
    profile.lastSessionVipStatus = prefs.ValueBool("LastSessionVipStatus");
    // A missing rate keeps the one the profile already has.
    profile.vipSilverRate = prefs.ValueFloat("VipSilverRate", profile.vipSilverRate);
    profile.vipExpRate = prefs.ValueFloat("VipExpRate", profile.vipExpRate);
}

void ProfileReader::LoadProgress()
{
    // Not guarded as it is in ChangeGoods: here an entry that isn't a number fails the whole load.
    // The same goes for a faulty quest list below.
    GetDoubleExpVehiclesList();
    TakeIfPresent(ProfileInfo::BankKitsJsonObjectName, profile.kitsDict);
    LoadInitialAcceleration();
    GetSocialActivity();
    profile.lastLevelUpAward = prefs.ValueInt("LastLevelUpAward", 1);
    profile.savedAchievements = Dictionary("Achievements");
    QuestsInfo::FromDictionary(List("Quests"));
    profile.questDict = Dictionary("DailyTasks");
    SetGameMode();
    BattleStatisticsManager::SetOverallBattleStatsDictionary(prefs.ValueString("OverallBattleStatisticsJson"));
}

void ProfileReader::LoadSettings()
{
    profile.isInvert = prefs.ValueBool("Invert");
    // Settings with an explicit true are on for a profile that has never stored them.
    profile.isSliderControl = prefs.ValueBool("SliderControl", true);
    profile.isFireOnDoubleTap = prefs.ValueBool("FireOnDoubleTap");
    profile.isHideMyFlag = prefs.ValueBool("HideMyFlag");
    profile.isPushForDailyBonus = prefs.ValueBool("PushForDailyBonus", true);
    profile.isPushForUpgrade = prefs.ValueBool("PushForUpgrade", true);
    profile.isPushForFuel = prefs.ValueBool("PushForFuel", true);
    profile.camToTankDistanceCheckbox = prefs.ValueBool("CamToTankDistanceCheckbox", true);
    profile.isVoiceDisabled = prefs.ValueBool("VoiceDisabled");
    profile.avatarOption = prefs.ValueInt("AvatarOption");
    profile.controlOption = prefs.ValueInt("ControlOption");

    const int language = prefs.ValueInt("LanguageIndex");
    // Indexes start at 1. A stored 3 is kept, while 0 or a negative number gives way to the
    // default language.
    profile.languageIndex = language >= 1 ? language : static_cast<int>(Localizer::GetDefaultLanguage());
}

void ProfileReader::LoadRewards()
{
    profile.launchesCount = prefs.ValueInt("LaunchesCount", 1);
    profile.nextDayServerTime = prefs.ValueDouble("NextDayServerTime");
    profile.dailyBonusIsObtained = prefs.ValueBool("DailyBonusIsObtained");
    profile.dailyBonusIndex = prefs.ValueInt("DailyBonusIndex");
    // Unlike ChangeRewards, this passes no present value as a fallback: a whole profile replaces
    // the bonus state rather than adding to it.
    profile.dailyBonusDay = prefs.ValueInt("DailyBattleBonus/day");
    profile.dailyBonusMissed = prefs.ValueInt("DailyBattleBonus/missed");
    profile.isDailyBonusAvailable = prefs.ValueBool("DailyBattleBonus/isAvailable");
    profile.isDailyAdsBonusAvailable = prefs.ValueBool("DailyBattleBonus/isAdsAvailable");
    // Without the key the award counts as already obtained, so it isn't offered by mistake.
    profile.goldKitAwardIsObtained = prefs.ValueBool("GoldKitAwardIsObtained", true);
    profile.goldKitAwardVal = prefs.ValueInt("GoldKitAwardVal");
}

void ProfileReader::LoadFlags()
{
    profile.EULA = prefs.ValueBool("EULA");
    if (profile.Level() >= LEVEL_BEYOND_TUTORIALS) {
        for (auto& [tutorial, isDone] : profile.accomplishedTutorials)
            isDone = true;
    }
    profile.isSocialActivated = prefs.ValueBool("IsSocialActivated");
    profile.lastMapId = prefs.ValueInt("LastMapId");
    profile.nickEntered = prefs.ValueBool("NickEntered", true);
    profile.nickRejected = prefs.ValueBool("NickRejected", true);
    profile.daysInARow = prefs.ValueInt("DaysInARow");
    profile.ratedForBonus = prefs.ValueBool("RatedForBonus");
    profile.isGameRated = prefs.ValueBool("IsGameRated");
    profile.unreadMessages = prefs.ValueInt("UnreadMessages");
}

void ProfileReader::LoadSections()
{
    // Called without a test for the key, so a document without offers empties them. Consumables
    // and the wheel keep what they have when their keys are absent.
    LoadOffers();
    if (prefs.Contains("Consumables"))
        LoadInventory();
    if (prefs.Contains("WheelOfFortune"))
        LoadRoulettParamsFromDict();
    TakeIfPresent("weeklyAwards", profile.weeklyAwardsDict);
    TakeIfPresent("ClanInfo", profile.clanInfoDict);
    if (prefs.Contains(ProfileInfo::notificationsJsonObjectName))
        profile.notificationsList = prefs.ValueObjectList(ProfileInfo::notificationsJsonObjectName);
}

// Has to run before NotifyAboutChanges, which reads useDebugPanelForLogging to decide on the debug
// panel. An absent key leaves its switch as it is.
void ProfileReader::LoadLoggingSwitches()
{
    const auto load = [this](std::string_view key, bool& isOn) {
        if (!prefs.Contains(key))
            return;
        isOn = prefs.ValueBool(key);
        DT::Log("{0} set to {1}", key, isOn);
    };
    load("useDebugPanelForLogging", profile.useDebugPanelForLogging);
    load("isServerLogsEnabled", profile.isServerLogsEnabled);
}
