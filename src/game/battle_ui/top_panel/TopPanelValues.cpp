/*
 * Feeds the battle's top panel from three sources: dispatcher events, broker messages and routines
 * that poll the battle. OnWake stores the layout's initial state and subscribes, and
 * OnMainTankAppeared then starts the clock and the count of living units and takes the opening
 * balances from the profile. Outside callers go through static setters, which reach the panel by
 * `instance`. When time runs short, ShowCriticalTime starts the blinking and the offer to prolong,
 * and a click on that offer pays through SpendGold before the server and the battle are told.
 */
#include "game/battle_ui/top_panel/TopPanelValues.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/bonuses/GoldRush.h"
#include "game/battle_ui/PlayerLabels.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/GameData.h"
#include "game/ui/helpers/TextScaleFitMB.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(TopPanelValues);

namespace {

constexpr int MAX_NICK_LENGTH = 14;
// OnMainTankAppeared reads the battle, the gold rush and the profile, so the event's other
// subscribers get their turn before it.
constexpr int AFTER_OTHERS = Dispatcher::NORMAL_PRIORITY + 1;
constexpr float LIVING_UNITS_INTERVAL = 2;
constexpr float TIMER_BLINK_INTERVAL = 0.4f;
constexpr Color CRITICAL_COLOR{0.96f, 0.424f, 0.216f, 1};
constexpr Color OFFER_COLOR{1, 0, 0, 1};

} // namespace

// A field bound without Required may be absent from the content. The optional references are
// tested for null where they are used, and the optional numbers and the flag keep the defaults of
// their declarations. A Required reference is used without a test, so making one optional means
// adding tests.
void TopPanelValues::Describe(Fields& field)
{
    field.Required("earnedExperience", earnedExperience);
    field.Required("earnedGold", earnedGold);
    field.Required("earnedSilver", earnedSilver);
    field.Required("timer", timer);
    field.Required("TeamAliveFriendsCount", teamAliveFriendsCount);
    field.Required("TeamAliveEnemyCount", teamAliveEnemyCount);
    field.Required("DeathMatchEnemyAliveCount", deathMatchEnemyAliveCount);
    field("goldRushAward", goldRushAward);
    field("goldRushTimer", goldRushTimer);
    field.Required("lblProlongGamePrompt", lblProlongGamePrompt);
    field.Required("lblProlongGamePrice", lblProlongGamePrice);
    field.Required("nickName", nickName);
    field.Required("activateInTeamMode", activateInTeamMode);
    field.Required("activateInDeathMatch", activateInDeathMatch);
    field("goldRushSection", goldRushSection);
    field("btnProlongGame", btnProlongGame);
    field.Required("sprProlongGame", sprProlongGame);
    field("AlternativeSpriteforDeadZone", alternativeSpriteForDeadZone);
    field.Required("countryFlag", countryFlag);
    field("prolongGameAnimation_minAlpha", prolongMinAlpha);
    field("prolongGameAnimation_maxAlpha", prolongMaxAlpha);
    field("prolongButtonBlinkTime", prolongButtonBlinkTime);
    field("nickPosFrozen", nickPosFrozen);
    field.Method(BIND(OnProlongGameClick));
}

void TopPanelValues::OnWake()
{
    nickName->SetMaxCharacters(MAX_NICK_LENGTH);
    BtnProlongGame().SetActive(false);
    instance = this;
    // The colour and the position must be taken here, before BlinkTimer recolours the timer and
    // ApplyAvatarOption moves the name, because both are later restored from these copies.
    normTimerColor = timer->GetColor();
    defNickLocPosition = nickName->Object().LocalPosition();
    activateInTeamMode->SetActive(GameData::IsTeamMode());
    activateInDeathMatch->SetActive(GameData::IsMode(GameMode::Deathmatch));

    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared), AFTER_OTHERS);
    Dispatcher::Subscribe(EventId::ExperienceAcquired, BIND(OnExperienceAcquired));
    Dispatcher::Subscribe(EventId::SilverAcquired, BIND(OnSilverAcquired));
    Dispatcher::Subscribe(EventId::GoldAcquired, BIND(OnGoldAcquired));
    messageBrokerGlobal->Receive<ProfileMoneyChangeMessage>().Subscribe(BIND(OnProfileMoneyChange));
    messageBrokerGlobal->Receive<FlagSettingsChangedMessage>().Subscribe(BIND(ApplyAvatarOption));
}

void TopPanelValues::OnMainTankAppeared()
{
    // The event may come again in the same battle. The tests for a running routine keep a second
    // loop from writing to the same labels.
    if (!livingUnitsRoutine.IsRunning())
        livingUnitsRoutine = CountLivingUnits();
    if (profileInfo->IsBattleTutorial())
        timer->Object().SetActive(false);
    else if (!clockRoutine.IsRunning())
        clockRoutine = RunTimer();

    ApplyAvatarOption();
    SetGoldRushAward(GoldRush::TotalStake());
    SwitchGoldRush(GoldRush::Leader() == BattleController::MyPlayerId());
    // The panel's own gold balance starts from the profile's. From here on, OnGoldAcquired and
    // SpendGold change it without reading the profile again.
    SetCurrentClientGold(profileInfo->Gold());
    previousProfileSilver = profileInfo->Silver();
}

// Needs a live panel, as Timer does, whereas the static setters return quietly without one.
std::string TopPanelValues::NickName()
{
    return instance->nickName->Text();
}

void TopPanelValues::SetNickName(const std::string& text)
{
    if (!instance)
        return;
    instance->nickName->SetText(text);
    if (const Ref<TextScaleFitMB> fit = instance->nickName->Object().Get<TextScaleFitMB>())
        fit->FitText();
}

void TopPanelValues::ApplyAvatarOption()
{
    const bool showsFlag =
        !profileInfo->isHideMyFlag && AvatarOption(profileInfo->avatarOption) != AvatarOption::showOnlyAvatars;
    if (showsFlag)
        PlayerLabels::ShowFlag(*countryFlag, profileInfo->FlagSprite());
    countryFlag->Object().SetActive(showsFlag);
    // With a frozen position only the flag is switched, and the name stays where the layout put
    // it.
    if (nickPosFrozen)
        return;

    SceneObject& nick = nickName->Object();
    if (showsFlag)
        return nick.SetLocalPosition(defNickLocPosition);
    // Without the flag the name moves into its place. A flag centred at x = 100 and 40 wide puts
    // the name at x = 80, its left edge. This is a world position, while the way back above
    // restores the local one saved in OnWake.
    const Bounds flag = countryFlag->WorldBounds();
    nick.SetPosition({flag.center.x - flag.size.x / 2, nick.Position().y, nick.Position().z});
}

void TopPanelValues::SetEarnedGold(int gold)
{
    if (instance)
        instance->earnedGold->SetText(MiscTools::GetCultureSpecificFormatOfNumber(gold));
}

void TopPanelValues::SetEarnedSilver(int silver)
{
    if (instance)
        instance->earnedSilver->SetText(MiscTools::GetCultureSpecificFormatOfNumber(silver));
}

void TopPanelValues::SetCurrentClientGold(int gold)
{
    currentClientGold = gold;
    SetEarnedGold(gold);
}

bool TopPanelValues::CanSpendGold(int price)
{
    return ProfileInfo::Instance()->CanBuy({price, PriceCurrency::Gold});
}

bool TopPanelValues::SpendGold(int price)
{
    // The profile is charged first, and a refusal leaves both balances as they were. With 120 on
    // the panel and a price of 50, success leaves 70 on it.
    if (!ProfileInfo::Instance()->WriteoffBalance({price, PriceCurrency::Gold}))
        return false;
    instance->SetCurrentClientGold(instance->currentClientGold - price);
    return true;
}

void TopPanelValues::OnExperienceAcquired(const EventInfo_F& experience)
{
    // The sum keeps its fractions and only the text is cut to a whole number. Three gains of 0.4
    // add up to 1.2 and show 1, while converting each gain by itself would show 0.
    earnedExperienceFloat += experience.float1;
    earnedExperience->SetText(std::to_string(ToInt(earnedExperienceFloat)));
}

void TopPanelValues::OnSilverAcquired(const EventInfo_I& silver)
{
    silverEarnedInBattle = WrappingAdd(silverEarnedInBattle, silver.int1);
    SetEarnedSilver(WrappingAdd(previousProfileSilver, silverEarnedInBattle));
}

void TopPanelValues::OnGoldAcquired(const EventInfo_I& gold)
{
    // Overflow of a signed int is undefined in C++, hence the wrapping addition for amounts that
    // arrive with events.
    SetCurrentClientGold(WrappingAdd(currentClientGold, gold.int1));
}

void TopPanelValues::OnProfileMoneyChange(const ProfileMoneyChangeMessage& money)
{
    // A changed balance is the server's, which has the battle's earnings in it.
    const bool isUnchanged = std::exchange(previousProfileSilver, money.silverAmount) == money.silverAmount;
    SetEarnedSilver(WrappingAdd(money.silverAmount, isUnchanged ? silverEarnedInBattle : 0));
}

void TopPanelValues::SetGoldRushAward(int award)
{
    if (instance && instance->goldRushAward)
        instance->goldRushAward->SetText(std::to_string(award));
}

void TopPanelValues::SwitchGoldRush(bool enable)
{
    if (instance && instance->goldRushSection)
        instance->goldRushSection->SetActive(enable);
}

std::string TopPanelValues::Timer()
{
    return instance->timer->Text();
}

void TopPanelValues::SetTimer(const std::string& text)
{
    if (!instance)
        return;
    instance->timer->SetText(text);
    if (instance->goldRushTimer)
        instance->goldRushTimer->SetText(text);
}

Routine TopPanelValues::RunTimer()
{
    // The label is written only when the second changes, not on each frame. Starting from -1 makes
    // the first valid time count as a change, and a negative time leaves the last text standing.
    // 125 seconds give 02:05.
    for (int shown = -1; BattleController::Instance(); co_await NextFrame()) {
        const int left = BattleController::TimeRemaining();
        if (std::exchange(shown, left) != left && left >= 0)
            SetTimer(Format("{0:00}:{1:00}", left / 60, left % 60));
    }
}

Routine TopPanelValues::CountLivingUnits()
{
    // The units are sorted by the team of the player's own vehicle, so counting can't begin before
    // there is one.
    while (!BattleController::MyVehicle())
        co_await NextFrame();

    for (; BattleController::Instance(); co_await Seconds(LIVING_UNITS_INTERVAL)) {
        const Ref<VehicleController> me = BattleController::MyVehicle();
        // `continue` still passes through the wait in the loop's head, so a missing vehicle costs
        // one skipped count and not a busy loop.
        if (!me)
            continue;
        int friends = 0;
        int enemies = 0;
        for (const auto& [id, unit] : BattleController::allVehicles) {
            // The player's own unit has his team's id and so counts as a friend while it lives.
            // Dead units and empty entries count for neither side.
            if (unit && unit->IsAlive())
                ++(unit->TeamId() == me->TeamId() ? friends : enemies);
        }
        deathMatchEnemyAliveCount->SetText(std::to_string(friends + enemies));
        teamAliveFriendsCount->SetText(std::to_string(friends));
        teamAliveEnemyCount->SetText(std::to_string(enemies));
    }
}

void TopPanelValues::ShowCriticalTime(bool showCritTime, int displayedPrice)
{
    if (!instance)
        return;
    TopPanelValues& panel = *instance;
    panel.lblProlongGamePrice->SetText(std::to_string(displayedPrice));
    // The addition is divided by 60 for a text in minutes, so 120 is shown as 2.
    panel.lblProlongGamePrompt->SetText(Localizer::GetText(
        "lblProlongGamePrompt", ToInt(GameData::prolongTimeAddition / 60), Localizer::GetText("TimeMinutes")));

    // Repeated calls with true only refresh the price and the prompt. The routines start on the
    // change from false to true, otherwise each call would add another offer loop.
    const bool wasCritical = std::exchange(panel.criticalTime, showCritTime);
    if (!showCritTime) {
        panel.blinkRoutine.Stop();
        // Blinking can be stopped in its hidden half, so the timer has to be switched on again
        // explicitly. The offer needs no stop: its loop sees criticalTime turn false and hides the
        // button itself.
        panel.timer->SetEnabled(true);
        panel.timer->SetColor(panel.normTimerColor);
    } else if (!wasCritical) {
        // The blinking starts first because it sets the critical colour, which OfferProlongation
        // then replaces if the player can pay.
        panel.blinkRoutine = panel.BlinkTimer();
        panel.OfferProlongation();
    }
}

Routine TopPanelValues::BlinkTimer()
{
    timer->SetColor(CRITICAL_COLOR);
    for (;; co_await Seconds(TIMER_BLINK_INTERVAL))
        timer->SetEnabled(!timer->IsEnabled());
}

Routine TopPanelValues::OfferProlongation()
{
    if (IsUserCanBuyProlongation()) {
        BtnProlongGame().SetActive(true);
        sprProlongGame->Object().SetActive(true);
        timer->SetColor(OFFER_COLOR);
    }
    // Affordability is tested again on each frame, so the offer closes as soon as the gold no
    // longer covers the price, the battle is gone or the critical time ends.
    for (float phase = prolongMinAlpha; criticalTime && IsUserCanBuyProlongation(); co_await NextFrame()) {
        phase += Time::Delta() / prolongButtonBlinkTime;
        // PingPong runs between 0 and prolongMaxAlpha, and the least alpha is added on top. With
        // the defaults 0.3 and 0.7 the sprite moves between 0.3 and 1: a phase of 0.9 bounces back
        // to 0.5 and gives 0.8. The phase grows by 1 in prolongButtonBlinkTime seconds, so that
        // value must not be zero.
        sprProlongGame->SetAlpha(PingPong(phase, prolongMaxAlpha) + prolongMinAlpha);
        if (!GameData::IsGame(Game::Halvering))
            lblProlongGamePrice->SetAlpha(1);
    }
    BtnProlongGame().SetActive(false);
}

bool TopPanelValues::IsUserCanBuyProlongation()
{
    const Ref<BattleController> battle = BattleController::Instance();
    return battle && CanSpendGold(battle->CurrentProlongPrice());
}

void TopPanelValues::OnProlongGameClick()
{
    const Ref<BattleController> battle = BattleController::Instance();
    // Payment comes first: if it is refused, neither the server nor the battle hears of the click.
    // The price for the report is read before the battle is prolonged.
    if (!SpendGold(battle->CurrentProlongPrice()))
        return;
    Http::Manager::BattleServer()->BuyGameProlongation(battle->CurrentProlongPrice());
    battle->ProlongGameForMoney();
}

SceneObject& TopPanelValues::BtnProlongGame() const
{
    // A layout without a separate button object uses the sprite's own object, so showing and
    // hiding work for both kinds.
    return btnProlongGame ? *btnProlongGame : sprProlongGame->Object();
}

Rect TopPanelValues::Coord() const
{
    // A hidden button yields an empty rectangle and so claims no part of the screen.
    if (!sprProlongGame->Object().IsActiveInScene())
        return {};
    return ScreenRectOf(alternativeSpriteForDeadZone ? alternativeSpriteForDeadZone : sprProlongGame);
}
