/*
 * Turns the profile into one JSON document and sends it, with at most one request under way. Save
 * records what it sends in members that OnAnswer and OnFailure read back, and both of those end in
 * SaveFinished. There the sender's callback runs first, and then either a follow-up request starts
 * or the callers who waited get their answer. Nothing is sent while a battle is on.
 */
#include "game/server/profile/ProfileSaver.h"

#include "engine/base/Numbers.h"
#include "engine/value/Json.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/logging/Log.h"
#include "game/server/http/Manager.h"
#include "game/server/settings/Settings.h"
#include "game/startup/GameData.h"

#include <utility>

std::string ProfileInfo::PrepareForSave() const
{
    // Keyed by the enum's names, so reordering that enum leaves saved documents valid. GameMode
    // below is written as a number and has no such freedom.
    ValueDictionary tutorials;
    for (const auto& [tutorial, isDone] : accomplishedTutorials)
        tutorials.Set(EnumName(tutorial), isDone);
    const Vector3 tilt = Settings::initialAcceleration;

    return Json::Write(ValueDictionary{
        {"Gold", gold},
        {"Silver", silver},
        {"Fuel", fuel},
        {"MaxFuel", maxFuel},
        {"DoubleExpTanks", Value::ListOf(doubleExpVehicles)},
        {"CompletedTutorials", tutorials},
        {"InitialAcceleration", ValueDictionary{{"x", tilt.x}, {"y", tilt.y}, {"z", tilt.z}}},
        {"OverallBattleStatisticsJson", BattleStatisticsManager::OverallBattleStatsJson()},
        {"LaunchesCount", launchesCount},
        {"TutorialIndex", TutorialIndex()},
        {"Achievements", savedAchievements},
        {"Invert", isInvert},
        {"SliderControl", isSliderControl},
        {"FireOnDoubleTap", isFireOnDoubleTap},
        {"HideMyFlag", isHideMyFlag},
        {"PushForDailyBonus", isPushForDailyBonus},
        {"PushForUpgrade", isPushForUpgrade},
        {"PushForFuel", isPushForFuel},
        {"VoiceDisabled", isVoiceDisabled},
        {"CamToTankDistanceCheckbox", camToTankDistanceCheckbox},
        {"AvatarOption", avatarOption},
        {"ControlOption", controlOption},
        {"LanguageIndex", languageIndex},
        {"GameMode", static_cast<int>(GameData::Mode())},
        {"LastMapId", lastMapId},
        {"LastSessionVipStatus", isPlayerVip},
        {"DidTapjoyEngagementSend", didTapjoyEngagementSend},
    });
}

void ProfileInfo::SaveToServer(SaveCallback callback)
{
    saver->Save(std::move(callback));
}

void ProfileSaver::Save(ProfileInfo::SaveCallback callback)
{
    // A refusal leaves isSaveToServerActive untouched, which is how SaveFinished learns that its
    // follow-up was not sent.
    if (GameData::InBattle())
        return Log::Error("[ProfileInfo.SaveToServer]    Blocked player/save. (Don't call in battle)");
    // The document is built only when a request goes out, so the follow-up carries the profile as
    // it stands then, not as it was at this call.
    if (isSaveToServerActive) {
        isSaveToServerRequired = true;
        awaitedSaveCallbacks.push_back(std::move(callback));
        return;
    }

    // Kept until the answer, because a failure report quotes what was really sent and the profile
    // may have changed since.
    sentDocument = profile.PrepareForSave();
    sentTimestamp = ToLong(GameData::CurrentTimeStamp());
    sendersCallback = std::move(callback);
    isSaveToServerActive = true;
    Http::Send("/player/save",
               WebForm()
                   .Add("data", sentDocument)
                   .Add("timestamp", sentTimestamp)
                   .Add("lastTimestamp", profile.lastProfileSaveTimestamp),
               BIND(OnAnswer), BIND(OnFailure));
}

void ProfileSaver::OnAnswer(const Http::Response& answer)
{
    // An answer without a profile means that the save was accepted, so its timestamp becomes the
    // lastTimestamp of the next request.
    if (!answer.Data().Has("profile")) {
        profile.lastProfileSaveTimestamp = sentTimestamp;
        return SaveFinished(answer, true);
    }

    Logger::Info("Profile data load required");
    bool isLoaded = false;
    Guarded(&profile, [&] { isLoaded = profile.LoadProfile(answer.Data()["profile"]); });
    if (isLoaded) {
        Logger::Info("Profile data load success");
        return SaveFinished(answer, true);
    }

    Log::Error("Can't load profile! result: " + answer.Text());
    // Built before SaveFinished, which may start the follow-up and overwrite sentDocument.
    const Http::Manager::StatsQuery report = {{"clientData", sentDocument}, {"response", answer.Text()}};
    SaveFinished(answer, false);
    Http::Manager::ReportStats("profile", "savingFailed", report);
}

void ProfileSaver::OnFailure(const Http::Response& answer)
{
    Logger::Warning("Save profile data fail: " + answer.error);
    Http::Manager::ReportStats("profile", "savingFailed",
                               {{"clientData", sentDocument}, {"response", answer.Text()}, {"error", answer.error}});
    SaveFinished(answer, false);
}

void ProfileSaver::SaveFinished(const Http::Response& answer, bool success)
{
    // The request still counts as active here, so a save that this callback asks for joins the
    // waiting ones.
    Guarded(&profile, [&] { std::exchange(sendersCallback, nullptr)(answer, success); });

    // Before the awaited callbacks run, so that a save which one of them asks for is really sent.
    isSaveToServerActive = false;
    // If B waits for a follow-up and D asks during it, yet another request goes out, and both are
    // called with the answer to that last one.
    if (std::exchange(isSaveToServerRequired, false)) {
        Save(nullptr);
        if (isSaveToServerActive)
            return;
        success = false; // A battle has begun meanwhile, so what the others wanted saved was not.
    }
    // The member is emptied first, so a callback that asks for another save cannot change the
    // vector being walked.
    for (const ProfileInfo::SaveCallback& callback : std::exchange(awaitedSaveCallbacks, {}))
        Guarded(&profile, [&] { callback(answer, success); });
}
