/*
 * Applies a partial document to a profile already in memory: a key that is absent mostly leaves
 * its field alone. ApplyChanges runs the groups in a fixed order, and Noticed records along the
 * way whether a key came that the rest of the game must hear about. If so, NotifyAboutChanges runs
 * once after the groups; it also ends a whole load. Lists that don't parse are passed over one by
 * one, so a fault in one doesn't cost the others.
 */
#include "engine/base/Numbers.h"
#include "engine/scene/Scenes.h"
#include "game/core/logging/DT.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/rewards/quests/QuestsInfo.h"
#include "game/server/profile/ProfileReader.h"
#include "game/server/settings/Settings.h"
#include "game/social/SocialSettings.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/startup/loading/Loading.h"

namespace {

/// Leaves the field alone when the key is absent. `unreadable` stands for a value that doesn't convert.
void Change(const JsonPrefs& prefs, std::string_view key, bool& field, bool unreadable = false)
{
    if (prefs.Contains(key))
        field = prefs.ValueBool(key, unreadable);
}

void Change(const JsonPrefs& prefs, std::string_view key, int& field, int unreadable = 0)
{
    if (prefs.Contains(key))
        field = prefs.ValueInt(key, unreadable);
}

/// A faulty list leaves the present one, and the other changes still apply.
void UnlessFaulty(const std::function<void()>& change)
{
    try {
        change();
    } catch (const ValueError&) { // NOLINT(bugprone-empty-catch): the faulty list keeps the present one
    }
}

} // namespace

void ProfileInfo::ApplyProfileChanges(const Value& changes)
{
    ProfileReader(*this, changes).ApplyChanges();
    // Goes out whichever keys came, unlike the messages of NotifyAboutChanges, which depend on
    // Noticed.
    broker->Publish(ProfileChangeMessage{});
}

// Recalculates the level before any message, so that listeners find it up to date. The flag tells
// whether the shop's listeners must hear of it too.
void ProfileInfo::NotifyAboutChanges(bool tanksChanged)
{
    CalcLevel();
    if (HangarController::Instance() && HangarController::Instance()->IsInitialized()) {
        // With the hangar initialised but another scene active, the hangar is loaded anew and the
        // method ends here: the money, shop and debug panel steps below are skipped for this call.
        if (Scenes::ActiveName() != GameData::HangarSceneName()) {
            HangarController::isHangarReloadRequired = true;
            splash->SetActiveWaitingIndicator(false);
            return Loading::loadScene(GameData::HangarSceneName());
        }
        broker->Publish(ProfileInfoLoadedFromServerMessage{});
    }
    PublishMoney();
    if (tanksChanged)
        broker->Publish(ShopInfoLoadedFromServerMessage{});
    if (useDebugPanelForLogging) {
        DT::useDebugPanelForLogging = true;
        CorvaneSplashScreen::InstantiateDebugPanel();
    }
}

bool ProfileReader::Noticed(std::string_view key)
{
    const bool isPresent = prefs.Contains(key);
    // Only ever switches the flag on, so one key that is present is enough and later absent ones
    // don't undo it.
    mustNotify |= isPresent;
    return isPresent;
}

void ProfileReader::ApplyChanges()
{
    ChangeBalances();
    ChangeFuel();
    ChangeGoods();
    ChangeRewards();
    // Waits for all four groups, so listeners see the new balances, fuel, goods and rewards
    // together. The advertisements, flash sale, platoons and game mode below are read after this
    // notification.
    if (mustNotify)
        profile.NotifyAboutChanges(prefs.Contains("Tanks") || prefs.Contains("CurrentTank") ||
                                   prefs.Contains("DoubleExpTanks"));
    TakeIfPresent("Ads", profile.adsDict);
    LoadFlashSale();
    if (prefs.Contains("Platoons"))
        SquadFacade::HandleProfileInfoChanges(prefs.Value("Platoons"),
                                              prefs.Value("PlayerPlatoonData")["platoonsInfo"]);
    SetGameMode();
}

void ProfileReader::ChangeBalances()
{
    if (Noticed("Gold"))
        profile.gold = prefs.ValueInt("Gold");
    if (Noticed("Silver"))
        profile.silver = prefs.ValueInt("Silver");

    const auto changeLimit = [this](std::string_view key, bool& isReached) {
        // An unreadable value keeps the present limit, as the field is its own fallback.
        if (Noticed(key))
            isReached = prefs.ValueBool(key, isReached);
    };
    changeLimit("IsGoldDiscountLimitReached", profile.isGoldDiscountLimitReached);
    changeLimit("IsSilverDiscountLimitReached", profile.isSilverDiscountLimitReached);
    changeLimit("IsVipDiscountLimitReached", profile.isVipDiscountLimitReached);

    if (Noticed("NickName"))
        profile.SetPlayerName(prefs.ValueString("NickName", profile.playerName));
    if (Noticed("Email"))
        profile.playerEmail = prefs.ValueString("Email", profile.playerEmail);
    if (Noticed("Experience"))
        profile.SetExperience(prefs.ValueInt("Experience", profile.experience));
    if (Noticed("DidTapjoyEngagementSend")) {
        profile.didTapjoyEngagementSend = prefs.ValueBool("DidTapjoyEngagementSend", profile.didTapjoyEngagementSend);
        DT::Log("2 {0}", profile.didTapjoyEngagementSend);
    }
}

/// The server's word on fuel is final: nothing here is clamped.
void ProfileReader::ChangeFuel()
{
    if (Noticed("Fuel")) {
        profile.fuel = prefs.ValueDouble("Fuel", profile.fuel);
        // Listeners get a whole number, while the profile keeps the fraction.
        profile.broker->Publish(FuelUpdatedMessage{ToInt(profile.fuel)});
    }
    if (Noticed("MaxFuel"))
        profile.maxFuel = prefs.ValueInt("MaxFuel", profile.maxFuel);
    if (Noticed("LastVisit")) {
        profile.lastVisit = prefs.ValueDouble("LastVisit", profile.lastVisit);
        // Comes after fuel and maxFuel are stored, so the menu refuels on top of the server's new
        // values. With a last visit at 1000 and the clock at 1600, it is given 600.
        if (const Ref<MenuController> menu = MenuController::Instance())
            menu->RefuelByTime(GameData::CurrentTimeStamp() - profile.lastVisit);
    }

    // The earlier value is kept to tell a real change from a repeated one. Going from true to
    // false calls the handlers and then publishes the success message; false to true only calls
    // the handlers; true to true does neither.
    const bool wasOffered = profile.isFuelForInviteAvailable;
    Change(prefs, "IsFuelForInviteAvailable", profile.isFuelForInviteAvailable, true);
    if (profile.isFuelForInviteAvailable != wasOffered && SocialSettings::OnLastInviteChanged.HasHandlers()) {
        SocialSettings::OnLastInviteChanged();
        if (!profile.isFuelForInviteAvailable)
            profile.broker->Publish<FriendInviteSuccessMessage>();
    }
}

void ProfileReader::ChangeGoods()
{
    // Must come before SetInstalledUnitOfCrews, which asks the profile for its installed vehicle
    // and would otherwise be answered from the old id.
    if (Noticed("CurrentTank"))
        profile.currentVehicle = prefs.ValueInt("CurrentTank", profile.currentVehicle);
    ReadCrews();
    SetInstalledUnitOfCrews();
    // GetDoubleExpVehiclesList stores its result only when complete, so a fault caught here leaves
    // the old list whole.
    if (Noticed("DoubleExpTanks"))
        UnlessFaulty([this] { GetDoubleExpVehiclesList(); });
    if (Noticed("CompletedTutorials"))
        GetAccomplishedTutorials();
    if (Noticed(ProfileInfo::BankKitsJsonObjectName))
        TakeIfPresent(ProfileInfo::BankKitsJsonObjectName, profile.kitsDict);
    LoadInitialAcceleration();
    // GetVehiclesFromDict hands the new crew bindings to UnitsState itself. Without vehicles in
    // the document, the other branch brings that state up to date instead.
    if (Noticed("Tanks"))
        UnlessFaulty([this] { GetVehiclesFromDict(); });
    else if (CrewsManager::IsActive())
        CrewsManager::Instance()->Profile.UnitsState.Actualize();
    if (Noticed("VipExpiration"))
        profile.SetVipExpirationDate(prefs.ValueLong("VipExpiration"));
    if (Noticed("IsPlayerVip"))
        profile.SetIsPlayerVIP(prefs.ValueBool("IsPlayerVip"));
    if (Noticed("CorvaneOffers"))
        LoadOffers();
    // Tested with Contains, not Noticed: consumables alone don't set off NotifyAboutChanges.
    if (prefs.Contains("Consumables"))
        LoadInventory();
}

void ProfileReader::ChangeRewards()
{
    if (prefs.Contains("WheelOfFortune"))
        LoadRoulettParamsFromDict();
    // These two belong together: one without the other clears the other.
    if (Noticed("DailyTasks") || Noticed("Quests")) {
        // Only the quests are guarded. If they are faulty, the daily tasks are still replaced.
        UnlessFaulty([this] { QuestsInfo::FromDictionary(List("Quests")); });
        profile.questDict = Dictionary("DailyTasks");
    }
    if (Noticed("UnreadMessages"))
        profile.unreadMessages = prefs.ValueInt("UnreadMessages");
    if (Noticed(ProfileInfo::notificationsJsonObjectName))
        profile.notificationsList = prefs.ValueObjectList(ProfileInfo::notificationsJsonObjectName);

    // The keys from here on don't count as noticed either, so a document with nothing else sends
    // only ProfileChangeMessage from ApplyProfileChanges.
    Change(prefs, "NickEntered", profile.nickEntered);
    // Runs after nickEntered is stored, and whenever the key is there, even if the value is the
    // same as before.
    if (prefs.Contains("NickEntered") && Settings::Instance())
        Settings::Instance()->UpdateChangeNickPrice();
    Change(prefs, "NickRejected", profile.nickRejected);
    Change(prefs, "IsSocialActivated", profile.isSocialActivated);
    Change(prefs, "DaysInARow", profile.daysInARow);
    Change(prefs, "RatedForBonus", profile.ratedForBonus);
    Change(prefs, "IsGameRated", profile.isGameRated);
    if (prefs.Contains("NextDayServerTime"))
        profile.nextDayServerTime = prefs.ValueDouble("NextDayServerTime");
    Change(prefs, "DailyBonusIsObtained", profile.dailyBonusIsObtained);

    // No test for presence is needed here: each field is passed as its own fallback.
    profile.dailyBonusDay = prefs.ValueInt("DailyBattleBonus/day", profile.dailyBonusDay);
    profile.dailyBonusMissed = prefs.ValueInt("DailyBattleBonus/missed", profile.dailyBonusMissed);
    profile.isDailyBonusAvailable = prefs.ValueBool("DailyBattleBonus/isAvailable", profile.isDailyBonusAvailable);
    profile.isDailyAdsBonusAvailable =
        prefs.ValueBool("DailyBattleBonus/isAdsAvailable", profile.isDailyAdsBonusAvailable);

    Change(prefs, "GoldKitAwardIsObtained", profile.goldKitAwardIsObtained);
    Change(prefs, "GoldKitAwardVal", profile.goldKitAwardVal);
    // An unreadable award level counts as 1, the same default that LoadProgress uses.
    Change(prefs, "LastLevelUpAward", profile.lastLevelUpAward, 1);
}
