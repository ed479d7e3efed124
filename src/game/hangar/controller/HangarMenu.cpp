/*
 * Connects the hangar's buttons to their handlers and moves the player between its pages.
 * AddButtons registers each handler with GUIController under the button's name, and most handlers
 * play a sound and open a page. Going back runs through OnBackClick, and arriving at the main menu
 * through PageChangedMessageHandler, which brings the shown vehicle and the maxima up to date. The
 * ways into the VIP shop meet in PassEnterToVipShop, with or without a question first.
 */
#include "engine/device/Device.h"
#include "engine/widgets/ToggleGroup.h"
#include "game/bank/offers/VehicleOffersController.h"
#include "game/bank/vip/VipShopPage.h"
#include "game/battle_ui/layout/BattleInterfaceSetting.h"
#include "game/core/logging/Log.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/hangar/GUIController.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/HangarPages.h"
#include "game/hangar/panels/RightPanel.h"
#include "game/hangar/windows/Statistics.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/matchmaking/squads/window/SquadWindow.h"
#include "game/rewards/scores/ScoresController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/settings/Settings.h"
#include "game/shop/fuel/RefillGasTank.h"
#include "game/shop/units/VehicleShop.h"
#include "game/social/SocialSettings.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatManager.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"

namespace {

// How long the back button stays dead after HoldMainMenuButtons.
constexpr float HOLD_SECONDS = 0.1f;

// The page must exist and have finished its own setup, and a swipe of the right panel must not be
// taken for a click.
bool CanEnterVipShop()
{
    const Ref<VipShopPage> page = VipShopPage::Instance();
    return page && page->IsInitialized() && !RightPanel::IsSwiping();
}

// The item must hold a vehicle or a bodykit, since std::get throws on anything else; VipShop sorts
// out the empty and text cases before calling. A bodykit that is neither pattern nor decal, or a
// null one, gives an empty text.
std::string AvailabilityText(const HangarController::DesiredItem& item)
{
    if (std::holds_alternative<const UserVehicle*>(item))
        return Localizer::GetText("thisTankAvailable");
    const Bodykit* bodykit = std::get<const Bodykit*>(item);
    if (dynamic_cast<const Pattern*>(bodykit))
        return Localizer::GetText("thisPatternAvailable");
    return dynamic_cast<const Decal*>(bodykit) ? Localizer::GetText("thisDecalAvailable") : "";
}

} // namespace

void HangarController::AddButtons()
{
    // Takes a list so that several buttons can share one handler; each name gets its own
    // registration with a copy of the delegate.
    const auto listen = [](Delegate<std::string> handler, std::initializer_list<const char*> buttons) {
        for (const char* button : buttons)
            GUIController::ListenButtonClick(button, handler);
    };
    listen(BIND(OnVehicleShopEnter), {"btnShopWindow"});
    listen(BIND(OnArmoryEnter), {"btnArmory"});
    listen(BIND(OnBackClick), {"btnBack"});
    listen(BIND(OnSettingsClick), {"btnSettings"});
    listen(BIND(OnBattleInterface), {"btnBattleInterface"});
    listen(BIND(OnBankClick), {"btnBank"});
    listen(BIND(OnBattleQuestsClick), {"btnToBattle"});
    listen(BIND(OnQuestsOk), {"btnQuestsOk"});
    listen(BIND(OnPatternShopClick), {"btnPattern"});
    listen(BIND(OnWeaponShopClick), {"btnWeapon"});
    listen(BIND(ToVipShopButtonsClickListener), {"btnVipShop"});
    listen(BIND(OnCommonBtnClick), {"btnSocials", "btnSupport", "btnKitsMode", "btnSilverMode", "btnGoldMode"});
    listen(BIND(OnTabSelect), {"btnEngine", "btnTracks", "btnCannon", "btnReloader", "btnArmor", "btnVipMode"});
    listen(BIND(OnCheckBox), {"btnTakeLevelUpAward"});
    listen(BIND(OnSquadClick), {"btnSquad"});
    // A free function of another class, so it is passed by address and not bound to this
    // controller.
    listen(&VehicleOffersController::OnRecieveFreeVehicleClick, {"btnRecieveFreeTank"});
}

void HangarController::OnVehicleShopEnter()
{
    Play(Sound::SoldierSelect);
    Open(HangarPages::VEHICLE_SHOP, Backing::None, VoiceEventKey::VehicleShopEnter);
}

void HangarController::OnArmoryEnter()
{
    Play(Sound::CheckBox);
    Open(HangarPages::ARMORY, Backing::None, VoiceEventKey::ModuleShopEnter);
}

void HangarController::OnPatternShopClick()
{
    Play(Sound::PatternSelect);
    Open(HangarPages::PATTERN_SHOP, Backing::None, VoiceEventKey::PatternShopEnter);
}

void HangarController::OnWeaponShopClick()
{
    Play(Sound::DecalSelect);
    Open(HangarPages::DECAL_SHOP, Backing::None, VoiceEventKey::DecalShopEnter);
}

void HangarController::OnSettingsClick()
{
    Play(Sound::Common);
    Open(HangarPages::SETTINGS, Backing::Dark);
    // Comes after Open, so the tab is chosen once the page has been asked for.
    Settings::SetFirstSettingsTab();
}

void HangarController::OnBattleInterface()
{
    GUIPager::SetActivePage(HangarPages::BATTLE_INTERFACE, false, true);
    // The editor may not exist yet, and then the page is opened without enabling it.
    if (const Ref<BattleInterfaceSetting> editor = BattleInterfaceSetting::Instance())
        editor->Enable();
}

void HangarController::OnQuestsOk()
{
    Play(Sound::Common);
    // The quests page stands between the battle button and the map choice; its OK continues where
    // OnBattleQuestsClick would have gone had all quests been completed.
    ChooseMap();
}

void HangarController::ShowCommonStat()
{
    Play(Sound::Common);
    // In other games the statistics are a window of their own, and just this one gives them a
    // page, whose buttons are set up after it opens.
    if (!GameData::IsGame(Game::Vornbeck))
        return Statistics::Instance()->ShowStatistics();
    Open(HangarPages::COMMON_STAT, Backing::Dark);
    Statistics::Instance()->SetupButtons();
}

// The conditions are tried in order and the first that fails decides the answer: a disabled
// feature says nothing, too low a level gets a message with the required one, and too little money
// opens the refill window. With a required level of 5, a player at 4 is turned away and one at 5
// goes on to the price.
void HangarController::OnSquadClick()
{
    const SquadParameters& rules = GameData::SquadSettings();
    if (!rules.isEnabled)
        return;
    if (profile->Level() < rules.playerLevel)
        return MessageBox::Show(MessageBox::Type::Info,
                                Localizer::GetText("squadLevelMessageError", rules.playerLevel));
    if (!profile->CanBuy(rules.price))
        return RefillGasTank::Instance()->ShowRefillGasTankWindow();

    // A player already in a squad skips the creation and just sees its window. If the facade isn't
    // ready to create one, the click ends without a window.
    if (!SquadFacade::InSquad()) {
        if (!SquadFacade::ReadyToCreate())
            return;
        SquadFacade::CreateSquad();
    }
    SquadWindow::Instance()->Show();
}

void HangarController::OnBackClick()
{
    // Checked before the sound, so a held click is silent too.
    if (holdMainMenuButtons)
        return;
    Play(Sound::Back);

    const std::string page = GUIPager::ActivePageName();
    // On the main menu there is no page to go back to, so the way back is out of the game. On the
    // web platform, or while a save is awaited, no question is asked and the click falls through
    // to the pager.
    if (page == GUIPager::MAIN_MENU && !SocialSettings::IsWebPlatform() && !isWaitingForSaving) {
        AskToQuit(BIND(QuitGame));
        return Play(Sound::Back);
    }

    // Back from a friend's conversation is the friends' overview.
    if (const Ref<ChatManager> chat = ChatManager::Instance(); page == HangarPages::CHAT && chat &&
                                                               chat->Controller() &&
                                                               chat->Controller()->CurrentRoom() == ChatRoom::Friend)
        return chat->Controller()->SwitchToFriendsTab();

    if (page == HangarPages::SETTINGS)
        Settings::Instance()->ResetSettings();
    else if (page == HangarPages::BATTLE_SETTINGS)
        GUIPager::SetActivePage(HangarPages::SETTINGS, false);
    GUIPager::Back();
}

// Raises the flag at once and leaves its clearing to HoldUpdates, which goes on after this call
// has returned.
void HangarController::HoldMainMenuButtons()
{
    holdMainMenuButtons = true;
    HoldUpdates();
}

Routine HangarController::HoldUpdates()
{
    co_await Seconds(HOLD_SECONDS);
    holdMainMenuButtons = false;
}

void HangarController::PageChangedMessageHandler(const PageChangedMessage& message)
{
    // Everything below is the refresh on arriving at the main menu; changes between other pages
    // need none of it.
    if (message.activePageName != GUIPager::MAIN_MENU)
        return;

    const std::string& previous = message.previousPageName;
    if (const Ref<ScoresController> box = ScoresController::Instance(); box && MessageBox::IsShown())
        box->SetActive(false);
    // The main menu is the root, so Back must not lead from it into pages visited earlier.
    GUIPager::ClearHistory();
    SetActiveDoubleExpText(profile->CurrentVehicle());
    // The restore is needed on iPhone alone, and just when the shop has said that a weapon is
    // missing.
    if (previous == HangarPages::VEHICLE_SHOP && Device::Platform() == DevicePlatform::IPhone &&
        VehicleShop::NeedsWeaponRestore())
        RestoreWeaponAfterShopExit();

    // An empty previous name means that no page was left, so there is nothing to recheck.
    if (!previous.empty() && VehicleShop::Instance()) {
        RecheckModuleUpgrades();
        ShopPageBase::CheckRecentlyUnblockedItems();
    }
    if (MayHaveChangedUnits(previous)) {
        // The maxima are replaced from units and modules alone. The flags leave out patterns,
        // decals and crews, so gains from those are not in the new tables.
        RecalcMaxStats(Shop::ItemType::Vehicle | Shop::ItemType::Module, Shop::ItemType::None);
        ShowCurrentVehicleAgain();
    }
}

// The sound and the page come after the check, so a call made before the bank is initialized is
// logged and changes nothing on screen.
void HangarController::GoToBank(Bank::Tab tab, bool addToHistory, bool voiceRequired)
{
    const Ref<Bank> bank = Bank::Instance();
    if (!bank || !bank->IsInitialized())
        return Log::Error("Bank is not initialized;", true);
    Play(Sound::Common);
    OpenBank(tab, addToHistory, voiceRequired);
}

// Finds the tab that sells the currency and leaves the checks to the other overload.
void HangarController::GoToBank(PriceCurrency currency, bool addToHistory, bool voiceRequired)
{
    GoToBank(Bank::CurrencyToTab(currency), addToHistory, voiceRequired);
}

void HangarController::ToVipShopButtonsClickListener()
{
    Play(Sound::Common);
    NavigateToVipShop(false);
}

// With showQuestion the callbacks go to OfferVipShop and run on the answer. Without it the shop
// opens at once and neither callback is run. If the shop can't be entered, nothing happens and
// neither is called.
void HangarController::NavigateToVipShop(bool showQuestion, Delegate<> negativeCallback, Delegate<> positiveCallback)
{
    if (!CanEnterVipShop())
        return;
    if (showQuestion)
        OfferVipShop(Localizer::GetText("onlyForVip"), std::move(negativeCallback), std::move(positiveCallback));
    else
        PassEnterToVipShop();
}

void HangarController::OnBuyVip(const DesiredItem& desiredItem)
{
    Play(Sound::Common);
    VipShop(desiredItem);
}

void HangarController::VipShop(const DesiredItem& desiredItem)
{
    if (!CanEnterVipShop())
        return;
    // With no item, or just a text, there is nothing to name in the question, so the shop opens
    // directly. A vehicle or bodykit is named first: the availability text, a space, then the VIP
    // notice.
    if (std::holds_alternative<std::monostate>(desiredItem) || std::holds_alternative<std::string>(desiredItem))
        PassEnterToVipShop();
    else
        OfferVipShop(AvailabilityText(desiredItem) + " " + Localizer::GetText("onlyForVip"), nullptr, nullptr);
}

void HangarController::OfferVipShop(std::string question, Delegate<> onNo, Delegate<> onYes)
{
    // The callbacks are captured by value because the answer comes after OfferVipShop has
    // returned. An answer other than Yes or No runs neither of them.
    const auto onAnswer = [this, onNo, onYes](MessageBox::Answer answer) {
        if (answer == MessageBox::Answer::Yes) {
            // The caller's own work goes first, so it is done before the page changes.
            onYes();
            PassEnterToVipShop();
        } else if (answer == MessageBox::Answer::No) {
            onNo();
        }
    };
    MessageBox::Show(MessageBox::Type::Question, std::move(question), Delegate<MessageBox::Answer>(this, onAnswer));
}

// Makes no check of its own; NavigateToVipShop and VipShop ask CanEnterVipShop before they lead
// here.
void HangarController::PassEnterToVipShop()
{
    Open(HangarPages::VIP_SHOP, Backing::Dark);
    // The toggle is shared with the bank and may still stand on another currency, so it is set to
    // gold explicitly.
    bankCurrencyToggle->SetSelectedIndex(static_cast<int>(Bank::Tab::Gold));
}
