/*
 * Fills the main menu's action box for the vehicle in view, and handles the menu's clicks, page
 * changes and sounds. ShowVehiclePrice asks BoxFor for a box type, SetActionBoxType shows that box
 * and hides the others, and the price then goes into currentActionBox. Most of the static
 * functions reach the scene's objects through the instance set in OnWake, so they must not be
 * called before the menu has woken. The click handlers mainly pass on to the pager, to
 * HangarController or to the helpers of MenuBase.
 */
#include "game/hangar/MenuController.h"

#include "game/social/chat/ChatManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/realtime/Realtime.h"
#include "game/bank/offers/VehicleOffersController.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/HangarPages.h"
#include "game/hangar/windows/Statistics.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/rewards/achievements/Achievments.h"
#include "game/rewards/scores/ScoresController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/settings/Settings.h"
#include "game/shop/boxes/HangarDeliverBox.h"
#include "game/shop/boxes/HangarRentingBox.h"
#include "game/shop/boxes/HangarSaleBuyingBox.h"
#include "game/shop/boxes/HangarSaleRentBox.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/social/SocialSettings.h"
#include "game/startup/GameData.h"
#include "game/tutorials/TutorialSprite.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/indicators/DeltaProgressBar.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"

REGISTER_COMPONENT(MenuController);

namespace {

constexpr float TUTORIAL_PART_Z = 5;

// The order of the checks decides, as several can hold at once: a unit marked as coming soon shows
// that even if it is owned, and the current vehicle shows as installed before ownership is looked
// at.
ActionBoxType BoxFor(const VehicleInfo& unit, const ProfileInfo& profile)
{
    if (unit.isComingSoon)
        return ActionBoxType::ComingSoon;
    if (unit.id == Shop::CurrentVehicleId())
        return ActionBoxType::Installed;
    if (profile.vehicleUpgrades.Contains(unit.id))
        return ActionBoxType::Install;
    const Ref<VehicleOffersController> offers = VehicleOffersController::Instance();
    // Without an offers controller nothing counts as on sale, so a special unit that is not owned
    // gets the base kit box.
    const bool onSale = offers && offers->CheckIfItemOnSale(unit.id);
    if (unit.isSpecial && !onSale)
        return ActionBoxType::BaseKit;
    // A sale does not lift the level limit, but VIP units are exempt from it. At level 5, a plain
    // unit for level 7 is inaccessible even on sale, while a VIP unit for level 7 gets the sale or
    // buy box.
    if (profile.Level() < unit.availabilityLevel && !unit.isVip)
        return ActionBoxType::Inaccessible;
    return onSale ? ActionBoxType::Sale : ActionBoxType::Buy;
}

} // namespace

void MenuController::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                               Ref<CorvaneSplashScreen> splashScreen, Ref<HangarSoundController> sounds,
                               Ref<ThirdPartyAdsManager> ads, Ref<Achievments> achievements, Ref<ClansManager> clans)
{
    achievments = achievements;
    clansManager = clans;
    broker = globalBroker;
    profile = profileInfo;
    splash = splashScreen;
    soundController = sounds;
    adsManager = ads;
}

void MenuController::Describe(Fields& field)
{
    MenuBase::Describe(field);
    // This is the one reference marked as required here; OnBackClick uses it without a check.
    field.Required("hangarController", hangarController);
    field("chatManager", chatManager);
    field("forceShadowPlaneShow", forceShadowPlaneShow);

    field("armorBar", armorBar);
    field("attackBar", attackBar);
    field("rocketAttackBar", rocketAttackBar);
    field("speedBar", speedBar);
    field("rofBar", rofBar);
    field("reloadSpeedBar", reloadSpeedBar);
    field("magazineBar", magazineBar);
    field("ircmRofBar", ircmRofBar);

    field("buyingBox", buyingBox);
    field("saleBuyingBox", saleBuyingBox);
    field("saleRentBox", saleRentBox);
    field("deliverBox", deliverBox);
    field("rentBox", rentBox);
    field("rentingBox", rentingBox);
    field("rentedBox", rentedBox);
    field("recieveFreeTankBox", recieveFreeTankBox);
    field("installBox", installBox);
    field("installBoxUpDown", installBoxUpDown);
    field("installedBox", installedBox);
    field("inaccessibleBox", inaccessibleBox);
    field("inaccessibleBoxLabel", inaccessibleBoxLabel);
    field("comingSoonBox", comingSoonBox);
    field("baseKitBox", baseKitBox);
    field("TankKitBox", tankKitBox);

    field("backSound", backSound);
    field("nextSound", nextSound);
    field("tankSelectSound", tankSelectSound);
    field("patternSelectSound", patternSelectSound);
    field("decalSelectSound", decalSelectSound);
    field("buyingSound", buyingSound);
    field("buyingConsumablesSound", buyingConsumablesSound);
    field("moduleInstallSound", moduleInstallSound);
    field("crewInstallSound", crewInstallSound);
    field("toBattleSound", toBattleSound);
    field("toBattleSoundTeamMode", toBattleSoundTeamMode);
    field("tankInstallSound", tankInstallSound);
    field("checkBoxSound", checkBoxSound);
    field("smallArrowSound", smallArrowSound);

    field.Method(BIND(OnArrowClick));
    field.Method(BIND(ShowCommonStat));
}

void MenuController::SetActionBoxType(ActionBoxType type)
{
    using enum ActionBoxType;
    const MenuController& menu = *instance;

    // These four are the boxes that take a price, so they go through SetCurrentBox, which also
    // remembers the one shown. The rest are just switched on or off.
    SetCurrentBox(menu.buyingBox, type == Buy);
    SetCurrentBox(menu.rentBox, type == Rent);
    SetCurrentBox(menu.saleBuyingBox, type == Sale);
    SetCurrentBox(menu.saleRentBox, type == RentSale);

    menu.installBox->SetActive(type == Install);
    menu.installedBox->SetActive(type == Installed);
    menu.deliverBox->Object().SetActive(type == Deliver);
    menu.inaccessibleBox->SetActive(type == Inaccessible);
    menu.rentingBox->Object().SetActive(type == Renting);
    menu.rentedBox->Object().SetActive(type == Rented);
    menu.recieveFreeTankBox->SetActive(type == FreeTank);
    menu.baseKitBox->SetActive(type == BaseKit);
    // This box alone may be left unset in the scene; the others are used unchecked, whatever the
    // type. The type None matches no box and so hides them all.
    if (menu.comingSoonBox)
        menu.comingSoonBox->SetActive(type == ComingSoon);
}

void MenuController::SetCurrentBox(const Ref<HangarBuyingBox>& box, bool isCurrent)
{
    // Nothing is cleared when a box is hidden, so the four calls in SetActionBoxType can come in
    // any order without losing the box just chosen.
    if (isCurrent)
        currentActionBox = box;
    box->Object().SetActive(isCurrent);
}

void MenuController::ShowVehiclePrice()
{
    if (!Shop::VehicleInView)
        return SetActionBoxType(ActionBoxType::None);

    const std::shared_ptr<VehicleInfo> unit = Shop::VehicleInView->Info();
    const ActionBoxType type = BoxFor(*unit, *instance->profile);
    // This has to come before the price is set: for Buy and Sale it points currentActionBox at the
    // box that the lines below fill.
    SetActionBoxType(type);
    if (type == ActionBoxType::Inaccessible) {
        // The label shows the level the unit needs, for example "7", not the player's own level.
        instance->inaccessibleBoxLabel->SetParameter(std::to_string(unit->availabilityLevel));
    } else if (type == ActionBoxType::Buy || type == ActionBoxType::Sale) {
        currentActionBox->SetPrice(unit->price);
        currentActionBox->SetIsProductVip(unit->isVip);
    }
}

void MenuController::ShowUserInfo()
{
    instance->strip.Show(*instance->profile);
}

void MenuController::SetActiveDoubleExpText(int vehicleId)
{
    // Unlike the other static functions that use the instance, this one may be called before the
    // menu exists or while it is inactive; it then does nothing.
    if (instance && instance->Object().IsActiveInScene())
        instance->ShowDoubleExp(vehicleId);
}

void MenuController::GoToBank(Bank::Tab tab, bool addToHistory, bool voiceRequired)
{
    const Ref<Bank> bank = Bank::Instance();
    if (bank && bank->IsInitialized())
        OpenBank(tab, addToHistory, voiceRequired);
    else
        Log::Error("Bank is not initialized;");
}

Ref<SceneObject> MenuController::InstantiateTutorialPart(const TutorialHolder& holder, std::string_view path,
                                                         TutorialHolder::CamAnchors anchor, Vector3 position,
                                                         float yPos, Vector3 eulerAngles, std::string partName,
                                                         bool needsLocalization, Ref<SceneObject> parent)
{
    const Ref<SceneObject> original = Resources::LoadTemplate(path);
    // This acts on the loaded template, before the copy is made, so the template must carry a
    // TutorialSprite.
    original->Get<TutorialSprite>()->Initialize();
    // The anchor's number is the index into the holder's anchors, so the order of CamAnchors has
    // to match theirs. It is ignored when a parent is given.
    if (!parent)
        parent = ItemAt(holder.Anchors(), static_cast<int>(anchor));

    const Ref<SceneObject> part = original->Copy();
    // The parent is set first because the angles and the position below are local to it.
    part->SetParent(parent, Keep::World);
    part->SetLocalEulerAngles(eulerAngles);
    // Just the x of the world position is used. If it maps to (12, 40, 0) in the parent and yPos
    // is -30, the part lands at (12, -30, 5).
    part->SetLocalPosition({parent->PointToLocal(position).x, yPos, TUTORIAL_PART_Z});
    // An empty name leaves the copy with the name it already has. The name is set before the
    // localization agent is added, since it serves as the text's key.
    if (!partName.empty())
        part->SetName(std::move(partName));
    if (needsLocalization)
        part->Add<LabelLocalizationAgent>();
    return part;
}

void MenuController::OnBackClick()
{
    const std::string page = GUIPager::ActivePageName();
    // On the main menu, back asks whether to quit, except on the web platform or while the hangar
    // waits for saving. In those cases it goes to the pager like on other pages.
    if (page == GUIPager::MAIN_MENU && !SocialSettings::IsWebPlatform() && !hangarController->isWaitingForSaving) {
        AskToQuit({hangarController, &HangarController::QuitGame});
    } else {
        // The settings are reset while their page is still the active one, before the pager goes
        // back.
        if (page == HangarPages::SETTINGS)
            Settings::Instance()->ResetSettings();
        GUIPager::Back();
    }
    Play(Sound::Back);
}

void MenuController::ForUpdate()
{
    if (IsBackKeyPressed())
        OnBackClick();
}

void MenuController::OnPageChange(const PageChangedMessage& message)
{
    // Just the arrival on the main menu matters here; moves between other pages change nothing.
    if (message.activePageName != GUIPager::MAIN_MENU)
        return;
    if (const Ref<ScoresController> box = ScoresController::Instance(); box && MessageBox::IsShown())
        box->SetActive(false);
    // With the history cleared, a later step back from the main menu cannot return to the pages
    // visited before it.
    GUIPager::ClearHistory();
    SetActiveDoubleExpText(profile->CurrentVehicle());
    // An empty previous name means that no page was left, so there are no module upgrades to check
    // again.
    if (!message.previousPageName.empty())
        RecheckModuleUpgrades();
    // The vehicle is shown again just for pages that MayHaveChangedUnits picks out, which spares
    // the work after the others.
    if (MayHaveChangedUnits(message.previousPageName))
        ShowCurrentVehicleAgain();
}

void MenuController::OnMessageBoxChangeVisibility(bool isShown)
{
    // A message box that appears over the chat sends the player to the main menu; hiding the box
    // does not bring the chat back.
    if (isShown && GUIPager::ActivePageName() == HangarPages::CHAT)
        GUIPager::SetActivePage(GUIPager::MAIN_MENU);
}

void MenuController::OnPatternShopClick()
{
    Open(HangarPages::PATTERN_SHOP, Backing::None, VoiceEventKey::PatternShopEnter);
}

void MenuController::OnDecalsShopClick()
{
    Open(HangarPages::DECAL_SHOP, Backing::None, VoiceEventKey::DecalShopEnter);
}

void MenuController::OnBattleClick()
{
    Open(HangarPages::MAP_SELECTION, Backing::Dark, VoiceEventKey::MapSelection);
}

void MenuController::OnBattleQuestClick()
{
    if (GameData::IsGame(Game::Lumbrook))
        OnBattleClick();
}

void MenuController::ShowCommonStat()
{
    Play(Sound::Common);
    Statistics::Instance()->ShowStatistics();
}

Routine MenuController::BattleEntering(GameManager::MapId map)
{
    // The flag is set on each entry and not just for the tutorial, so a normal battle after a
    // tutorial one goes online again. It is settled before the message goes out and the hangar is
    // left.
    Realtime::SetOffline(profile->IsBattleTutorial());
    broker->Publish(WentToBattleMessage{});
    co_await LeaveForBattle(map);
}

void MenuController::PlaySound(const std::shared_ptr<SoundClip>& clip)
{
    // A clip that the scene leaves unset makes no sound, so the callers pass their clips on
    // unchecked.
    if (clip)
        AudioDispatcher::PlayClip(clip);
}
