/*
 * Fills the page that follows a battle from the server's result and opens it. Show puts the
 * outcome widgets into a neutral state, lets ShowOutcome switch on what applies, fills the three
 * frames, aligns the layout and only then activates the page. The OK, VIP and double reward
 * buttons just publish a message on the hangar broker. Sharing instead runs here as a routine,
 * with postingInProgress held from the press until OnShared.
 */
#include "game/rewards/results/AfterBattleStatistic.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle_ui/top_panel/ScoreCounter.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/media/voice/VoiceEventKey.h"
#include "game/rewards/results/AfterBattleIncomeFrame.h"
#include "game/rewards/results/AfterBattleStatisticFrame.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/social/buttons/SocialButton.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/layout/UniAlignerBase.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(AfterBattleStatistic);

namespace {

using Button = AfterBattleStatisticPageMessage::ButtonType;

/// How long the share button keeps its success mark.
constexpr float SHARE_SUCCESS_SECONDS = 5;

// Returns a reference into the battle report, so the page keeps no copy of its own.
const Http::BattleResult& Result()
{
    return Http::Manager::BattleServer()->result;
}

} // namespace

void AfterBattleStatistic::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IMessageBrokerHangar> sceneBroker,
                                     Ref<ProfileInfo> profileInfo, Ref<ThirdPartyAdsManager> adsManager)
{
    broker = globalBroker;
    hangarBroker = sceneBroker;
    profile = profileInfo;
    ads = adsManager;
}

void AfterBattleStatistic::Describe(Fields& field)
{
    field.Required("battleStatisticFrame", battleStatisticFrame);
    field.Required("commonIncomeFrame", commonIncomeFrame);
    field.Required("vipIncomeFrame", vipIncomeFrame);
    field.Required("lblBattleResult", lblBattleResult);
    field.Required("winnerReward", winnerReward);
    field.Required("lblWinnerReward", lblWinnerReward);
    field("lblWinnerRewardCurrency", lblWinnerRewardCurrency);
    field.Required("btnGetDoubleReward", btnGetDoubleReward);
    field("objectsActivatedIfVip", objectsActivatedIfVip);
    field("objectsDisactivatedIfVip", objectsDisactivatedIfVip);
    field("winObjects", winObjects);
    field("defeatObjects", defeatObjects);
    field("aligners", aligners);
    field("lblBattleResult_DeathmatchColor", deathmatchColor);
    field("lblBattleResult_TeamMode_WinColor", winColor);
    field("lblBattleResult_TeamMode_DefeatColor", defeatColor);
    field.Method(BIND(OnBtnOkMainClick));
    field.Method(BIND(OnBtnBuyVipClick));
    field.Method(BIND(OnBtnGetDoubleReward));
    field("btnShare", btnShare);
    field.Method(BIND(OnShareButtonPress));
}

void AfterBattleStatistic::OnWake()
{
    instance = this;
    // The button starts hidden; ShowHideRewardButton decides later whether it appears.
    btnGetDoubleReward->SetActive(false);
}

void AfterBattleStatistic::Show()
{
    MiscTools::SetObjectsActivity(objectsActivatedIfVip, profile->IsPlayerVIP());
    MiscTools::SetObjectsActivity(objectsDisactivatedIfVip, !profile->IsPlayerVIP());
    // Win objects, defeat objects and the reward are all switched off first, because ShowOutcome
    // only switches things on. An unfinished battle therefore shows none of them.
    MiscTools::SetObjectsActivity(winObjects, false);
    MiscTools::SetObjectsActivity(defeatObjects, false);
    winnerReward->SetActive(false);
    lblBattleResult->Object().SetActive(true);
    lblBattleResult->SetColor(deathmatchColor);
    ShowOutcome();

    // The three frames append rows and never clear them, so a second Show on the same instance
    // would add every visible row again.
    battleStatisticFrame->FillStatisticFrame();
    battleStatisticFrame->CheckIfFrameIsEmpty();
    commonIncomeFrame->Init(false);
    vipIncomeFrame->Init(true);
    // Alignment waits until the frames are filled, since filling can resize or hide them. Empty
    // entries in the list are tolerated.
    for (const Ref<UniAlignerBase>& aligner : aligners) {
        if (aligner)
            aligner->Align();
    }
    GUIPager::SetActivePage("AfterBattleScreen", false, true);
}

void AfterBattleStatistic::ShowOutcome()
{
    const Http::BattleResult& result = Result();
    // The order sets the priority: a battle that did not end properly is reported as such even if
    // it also lacked players. Neither case shows a reward. In a mode other than Deathmatch or Team
    // the label keeps the text it had.
    if (!result.isProperBattleEnd) {
        lblBattleResult->SetText(Localizer::GetText("lblNotEndBattle"));
    } else if (!result.isEnoughPlayers) {
        lblBattleResult->SetText(Localizer::GetText("lblNotEnoughPlayers"));
    } else if (GameData::IsMode(GameMode::Deathmatch)) {
        // A place beyond the player limit gets an empty text: with maxPlayers at 10, place 10 is
        // announced and place 11 is not. The reward is shown either way.
        lblBattleResult->SetText(
            result.place > GameData::maxPlayers ? "" : Localizer::GetText("lblAwardAfterBattle", result.place));
        ShowReward();
    } else if (GameData::IsMode(GameMode::Team)) {
        // The outcome comes from the score counter, not from the server's result. The comparison
        // is strict, so a 3 to 3 draw takes the defeat branch.
        const bool hasWon = ScoreCounter::FriendTeamScore() > ScoreCounter::EnemyTeamScore();
        lblBattleResult->SetText(Localizer::GetText(hasWon ? "lblTeamWin" : "lblTeamLoose"));
        lblBattleResult->SetColor(hasWon ? winColor : defeatColor);
        MiscTools::SetObjectsActivity(hasWon ? winObjects : defeatObjects, true);
        if (hasWon) {
            ShowReward();
            ProfileInfo::SetMoneySpecificColorIfCan(lblWinnerReward, result.award);
        }
    }
}

void AfterBattleStatistic::ShowReward()
{
    winnerReward->SetActive(true);
    lblWinnerReward->SetText(Result().award.ValueFormat_N0());
    if (lblWinnerRewardCurrency)
        lblWinnerRewardCurrency->SetPicture(Result().award.SpriteName());
    // No money sound is played here. The flag travels with the OK button's message and stays set
    // once a reward has been shown.
    playMoneySound = true;
    broker->Publish(VoiceRequiredMessage{static_cast<int>(VoiceEventKey::AfterBattleStatistic)});
}

void AfterBattleStatistic::ShowHideRewardButton(bool show) const
{
    // All three conditions must hold. With show false the evaluation stops at once, so hiding the
    // button does not query the ads manager.
    btnGetDoubleReward->SetActive(show && HasRewardToDouble(Result()) && IsRewardedAdReady());
}

bool AfterBattleStatistic::HasRewardToDouble(const Http::BattleResult& result)
{
    // Only the figures of the account type the battle was played with count. An ordinary battle
    // with no award, silverBase 0 and experienceBase 0 gives false, even if silverVIP is 500.
    const int silver = result.isBattleAsVip ? result.silverVIP : result.silverBase;
    const int experience = result.isBattleAsVip ? result.experienceVIP : result.experienceBase;
    return result.award || silver != 0 || experience != 0;
}

bool AfterBattleStatistic::IsRewardedAdReady() const
{
    const auto service = ads->GetServiceByGamePlacementID(GamePlacementID::AfterBattle);
    // The service is tested for null before it is used, and asked for content only once it is
    // initialized.
    return service && service->IsInitialized() &&
           service->HasAdContentForGamePlacement(GamePlacementID::AfterBattle, AdsType::Rewarded);
}

void AfterBattleStatistic::OnBtnOkMainClick()
{
    hangarBroker->Publish(AfterBattleStatisticPageMessage{Button::btnOkMain, playMoneySound});
}

void AfterBattleStatistic::OnShareButtonPress()
{
    // The exchange tests and sets the flag in one step, so a second press during a post returns
    // here. The button is tested first; otherwise a page without one would set the flag and never
    // reach OnShared to clear it.
    if (!btnShare || std::exchange(postingInProgress, true))
        return;
    btnShare->SetActivated(false);
    Share();
}

Routine AfterBattleStatistic::Share()
{
    if (const Ref<CorvaneSplashScreen> splash = CorvaneSplashScreen::Instance())
        splash->SetActiveWaitingIndicator(true, &btnShare->Object());
    // The picture is of the finished frame.
    co_await EndOfFrame();
    SocialButton::PostScreenshot(Localizer::GetText("textBattleStatisticPost"), BIND(OnShared));
}

// Clears the flag and the waiting indicator whether or not the post succeeded, so a failure does
// not block the next attempt.
void AfterBattleStatistic::OnShared(bool succeeded)
{
    btnShare->ShowPostOutcome(succeeded, SHARE_SUCCESS_SECONDS);
    postingInProgress = false;
    if (const Ref<CorvaneSplashScreen> splash = CorvaneSplashScreen::Instance())
        splash->SetActiveWaitingIndicator(false);
}

void AfterBattleStatistic::OnBtnBuyVipClick()
{
    hangarBroker->Publish(AfterBattleStatisticPageMessage{Button::btnBuyVip, false});
}

void AfterBattleStatistic::OnBtnGetDoubleReward()
{
    // Readiness is asked again at the click, because it may have changed since the button was
    // shown.
    if (IsRewardedAdReady())
        hangarBroker->Publish(AfterBattleStatisticPageMessage{Button::btnGetDoubleReward, false});
    else
        Logger::Warning("Rewarded ad not ready or SDK not initialized");
}
