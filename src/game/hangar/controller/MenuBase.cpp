/*
 * Carries out the steps that the menu controllers share: opening pages, playing sounds and voice
 * lines, showing fuel, and leaving for battle. Pages are changed through GUIPager's static
 * interface, while sounds and voices go out as messages on the broker. Fuel is written to the
 * profile first and then shown from it, so the panel follows the stored value. The broker, the
 * profile and the splash are used without a check and must be set before the steps that need them,
 * whereas the sound controller and the advert manager may be absent.
 */
#include "game/hangar/controller/MenuBase.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/input/PlayerControls.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Widget.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/upgrades/ModuleShop.h"
#include "game/hangar/HangarPages.h"
#include "game/hangar/panels/FuelBarManager.h"
#include "game/media/audio/interface/HangarSoundController.h"
#include "game/server/ProfileInfo.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"
#include "game/shop/units/VehicleShop.h"
#include "game/social/SocialSettings.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/startup/loading/Loading.h"
#include "game/startup/notices/QuitQuestion.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

void MenuBase::Describe(Fields& field)
{
    strip.Describe(field);
    field("GuiCamera2D", guiCamera2D);
    field("bottomGuiPanel", bottomGuiPanel);
    field.Required("fuelBarManager", fuelBarManager);
    field.Required("hasDoubleExpTanksIndicator", hasDoubleExpTanksIndicator);
    field.Required("doubleExpWrapper", doubleExpWrapper);
    field("bankCurrencyToggle", bankCurrencyToggle);
    field("btnBank", btnBank);
    field("btnVipShop", btnVipShop);
    field("btnBuyVip", btnBuyVip);
    field("vipAccountShop", vipAccountShop);
    field("quitGameQuestionTextColor", quitGameQuestionTextColor);
    field("quitGameQuestionGameColor", quitGameQuestionGameColor);
}

void MenuBase::Open(const char* page, Backing backing)
{
    GUIPager::SetActivePage(page, true, backing == Backing::Dark);
}

void MenuBase::Open(const char* page, Backing backing, VoiceEventKey voice) const
{
    Open(page, backing);
    Announce(voice);
}

void MenuBase::Play(Sound sound) const
{
    broker->Publish(PlaySoundMessage{sound});
}

void MenuBase::Announce(VoiceEventKey voice) const
{
    broker->Publish(VoiceRequiredMessage{static_cast<int>(voice)});
}

void MenuBase::OpenBank(Bank::Tab tab, bool addToHistory, bool voiceRequired) const
{
    const int voice = voiceRequired ? static_cast<int>(VoiceEventKey::NotEnoughMoney) : GUIPager::NO_VOICE;
    GUIPager::SetActivePage(HangarPages::BANK, addToHistory, true, voice);
    // The tab's numeric value serves as the toggle's index, so the order of Bank::Tab has to match
    // the order of the toggles in the group.
    bankCurrencyToggle->SetSelectedIndex(static_cast<int>(tab));
}

void MenuBase::AskToQuit(Delegate<MessageBox::Answer> onAnswer) const
{
    // The false keeps this page out of the history, as addToHistory does in OpenBank.
    GUIPager::SetActivePage(HangarPages::QUIT_GAME, false);
    MessageBox::Show(MessageBox::Type::Question, QuitQuestionText(quitGameQuestionTextColor, quitGameQuestionGameColor),
                     std::move(onAnswer));
}

// Tells whether the key should be acted on, not merely whether it was pressed. The main menu
// accepts it except on the web platform; elsewhere it is ignored on pages that need an answer and
// while a message box is up.
bool MenuBase::IsBackKeyPressed()
{
    if (!GUIPager::HasInstance() || !PlayerControls::Get().WasPressed("Back"))
        return false;
    const std::string page = GUIPager::ActivePageName();
    if (page == GUIPager::MAIN_MENU)
        return !SocialSettings::IsWebPlatform();
    const bool mustBeAnswered = page == HangarPages::ENTER_NAME || page == HangarPages::DAILY_BONUS ||
                                page == HangarPages::UPDATE_GAME || page == HangarPages::NOTIFICATION_WINDOW;
    return !mustBeAnswered && !MessageBox::IsShown();
}

void MenuBase::RefuelByTime(double timeInterval)
{
    // The refuelling time is the number of seconds per unit of fuel: 600 seconds at 300 per unit
    // add 2. The check avoids dividing by 0; without a positive time nothing is credited, but the
    // panel is still refreshed.
    if (GameData::refuellingTime > 0)
        profile->SetFuel(profile->Fuel() + timeInterval / GameData::refuellingTime);
    ShowFuel();
}

void MenuBase::ShowFuel() const
{
    fuelBarManager->SetFilledCanAmount(ToInt(profile->Fuel()));
}

void MenuBase::ShowDoubleExp(int vehicleId) const
{
    doubleExpWrapper->SetActive(std::ranges::count(profile->doubleExpVehicles, vehicleId) > 0);
}

// True also implies that the unit shop exists, which ShowCurrentVehicleAgain relies on, as it
// calls the shop unchecked.
bool MenuBase::MayHaveChangedUnits(std::string_view page)
{
    return (page == HangarPages::BANK || page == HangarPages::FREE_TANK_DETAILS) && VehicleShop::Instance();
}

void MenuBase::RecheckModuleUpgrades()
{
    if (const Ref<ModuleShop> armory = ModuleShop::Instance())
        armory->CheckIfModuleUpgradePossible();
}

void MenuBase::ShowCurrentVehicleAgain() const
{
    VehicleShop::Instance()->ShowVehicle(profile->CurrentVehicle(), false, false, false);
}

Routine MenuBase::LeaveForBattle(GameManager::MapId map)
{
    const bool isTutorial = profile->IsBattleTutorial();
    const auto unit = isTutorial ? Shop::GetVehicle(GameData::CurrentTutorialVehicleId()) : Shop::CurrentVehicle;
    if (!unit) {
        Logger::Error("The catalogue has no unit to go into battle with");
        // Both this exit and the scene request below clear the flag; left set, it would keep
        // reporting a departure that is not happening.
        isBattleEntering = false;
        co_return;
    }

    BattleStatisticsManager::ResetBattleStats();
    ShowFuel();
    GameManager::SetMainVehicle(*unit, isTutorial);

    // The splash covers the menu before the save, the sound and the advert, so the player does not
    // see the hangar during those waits.
    splash->SetActive(true, true);
    splash->SetActiveWaitingIndicator(false);
    profile->SaveToServer();

    // Asking for the sound's length also plays it.
    if (!isTutorial && soundController)
        co_await Seconds(soundController->GetAudioClipLengthInSeconds(Sound::ToBattle));

    // The map is captured by value because the advert manager may run this after the routine has
    // ended. The scene is requested by the enumerator's name, so renaming a MapId value changes
    // which scene is loaded.
    const Delegate<> loadMap{this, [this, map] {
                                 Loading::loadScene(std::string(EnumName(map)));
                                 isBattleEntering = false;
                             }};
    if (GameData::adsFree || !adsManager)
        loadMap();
    else
        adsManager->Show(AdsShowingMode::BeforeBattle, loadMap);
}
