// What of a profile travels between the server and the client, and when.

#include "backend/game_server/Profile.h"

#include "backend/game_server/Kits.h"
#include "backend/game_server/WeeklyScores.h"

#include <algorithm>

namespace backend {
namespace {

using namespace engine;
using Keys = std::set<std::string_view>;

// clang-format off
/// Changes that the client applies and then redraws its screens for.
const Keys NOTIFYING = {
    "Gold", "Silver", "IsGoldDiscountLimitReached", "IsSilverDiscountLimitReached", "IsVipDiscountLimitReached",
    "NickName", "Email", "Experience", "DidTapjoyEngagementSend", "Fuel", "MaxFuel", "LastVisit", "CurrentTank",
    "DoubleExpTanks", "CompletedTutorials", "Kits", "Tanks", "VipExpiration", "IsPlayerVip", "CorvaneOffers",
    "DailyTasks", "Quests", "UnreadMessages", "Notifications"};

/// Changes that it only applies. A member of neither kind reaches it only in a whole profile.
const Keys QUIET = {
    "IsFuelForInviteAvailable", "Crews", "InitialAcceleration", "Consumables", "WheelOfFortune", "NickEntered",
    "NickRejected", "DaysInARow", "RatedForBonus", "IsGameRated", "NextDayServerTime", "DailyBonusIsObtained",
    "DailyBattleBonus", "GoldKitAwardIsObtained", "GoldKitAwardVal", "LastLevelUpAward", "Ads", "FlashSale",
    "Platoons", "PlayerPlatoonData", "GameMode", "IsSocialActivated", "EULA"};

/// What the client owns, beside its tutorials. The rest of a save is for information only.
const Keys SAVED = {
    "InitialAcceleration", "OverallBattleStatisticsJson", "LaunchesCount", "TutorialIndex", "Achievements", "Invert",
    "SliderControl", "FireOnDoubleTap", "HideMyFlag", "PushForDailyBonus", "PushForUpgrade", "PushForFuel",
    "VoiceDisabled", "CamToTankDistanceCheckbox", "AvatarOption", "ControlOption", "LanguageIndex", "GameMode",
    "LastMapId", "LastSessionVipStatus", "DidTapjoyEngagementSend"};
// clang-format on

bool TravelsAsChange(std::string_view key)
{
    return NOTIFYING.contains(key) || QUIET.contains(key);
}

} // namespace

std::optional<Profile::SaveText> Profile::ReadSave(std::string_view text)
{
    if (!Json::IsValid(text))
        return std::nullopt;
    SaveText saved{.taken = Json::SplitObject(text)};
    if (!saved.taken) {
        saved.whole = Json::Parse(text).value_or(Value());
        return saved;
    }
    std::erase_if(*saved.taken, [](const Json::MemberText& member) {
        return !SAVED.contains(member.key) && member.key != "CompletedTutorials";
    });
    return saved;
}

void Profile::TakeSave(const SaveText& saved, int64_t timestamp, int64_t lastTimestamp)
{
    if (!saved.taken)
        return TakeSave(saved.whole, timestamp, lastTimestamp);
    Value taken = Value::NewDictionary();
    for (const Json::MemberText& member : *saved.taken) {
        const int place = Place(member.key);
        const bool asStored = SAVED.contains(member.key) && place >= 0 && !IsOwn(place) &&
                              stored->members[static_cast<size_t>(place)].ValueText(stored->data) == member.valueText;
        // The text was checked whole, so each of its members parses.
        if (!asStored)
            taken.Set(member.key, Json::Parse(member.valueText).value_or(Value()));
    }
    TakeSave(taken, timestamp, lastTimestamp);
}

void Profile::TakeSave(const Value& saved, int64_t timestamp, int64_t lastTimestamp)
{
    for (const auto& [key, value] : saved.Entries()) {
        if (SAVED.contains(key) && !value.IsNull())
            Overwrite(key) = value;
    }
    for (const auto& [name, isDone] : saved["CompletedTutorials"].Entries()) {
        Value& tutorials = Slot("CompletedTutorials");
        tutorials.Set(name, tutorials[name].BoolOr(false) || isDone.BoolOr(false));
    }
    if (lastTimestamp != savedAt || clientIsBehind)
        SendWhole();
    // A client takes the stamp 0 for "nothing loaded yet".
    savedAt = std::max<int64_t>(timestamp, 1);
}

void Profile::Store()
{
    FitFuelTank();
    clientIsBehind = clientIsBehind || !changed.empty();
    Write();
    // Every list of players shows him from his row of the boards, which his own next request would only then bring up
    // to date.
    KeepRankedRow(call, *this);
}

void Profile::Commit()
{
    FitFuelTank();
    if (sendsWhole) {
        Kits::FillProfileKits(*this, call);
        call.answer.Set("profile", Whole());
        clientIsBehind = false;
    } else {
        if (std::ranges::any_of(changed, TravelsAsChange))
            call.answer.Set("profileChanges", Changes());
        clientIsBehind = clientIsBehind || !std::ranges::all_of(changed, TravelsAsChange);
    }
    Write();
}

Value Profile::Changes() const
{
    Value changes = Value::NewDictionary();
    const auto send = [&](std::string_view key) {
        if (Has(key))
            changes.Set(key, Read(key));
    };
    for (const std::string& key : changed) {
        if (TravelsAsChange(key))
            send(key);
    }

    // The client forgets whichever of these a set of changes leaves out.
    if (changed.contains("DailyTasks") || changed.contains("Quests")) {
        send("DailyTasks");
        send("Quests");
    }
    if (Get("FlashSale").Count() > 0)
        send("FlashSale");

    if (std::ranges::none_of(changed, [](const std::string& key) { return NOTIFYING.contains(key); })) {
        send("Gold");
        send("Silver");
    }
    // Else the hangar would credit the battle's time once more. In the hangar itself the client refuels on seeing it.
    if (changed.contains("Fuel") && call.path.starts_with("/battle/"))
        changes.Set("LastVisit", GameTime());
    return changes;
}

Value Profile::Whole() const
{
    ReadAll();
    Value document = Value::NewDictionary();
    for (size_t place = 0; place < members.size(); ++place)
        document.Set(stored->members[place].key, members[place]);
    for (const auto& [key, member] : added.Entries())
        document.Set(key, member);
    document.Set("LastVisit", GameTime());
    return ValueDictionary{{"data", document}, {"playerId", id}, {"timestamp", savedAt}};
}

} // namespace backend
