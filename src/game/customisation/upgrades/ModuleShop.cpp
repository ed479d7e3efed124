/*
 * Runs the upgrade page: choosing a module, previewing a level, buying it and receiving it.
 * ModuleClick hands the module to HangarModuleWindow, whose OnLevelChange event comes back to
 * OnModuleLevelChanged, and that fills the preview, the level labels and the action box. A
 * purchase or a quick delivery goes to the server, and the page changes its state when the answer
 * arrives, by which time the player may be looking at another module, page or unit. The current
 * unit's upgrade record is the common source for the action box, the countdown and the arrows.
 */
#include "game/customisation/upgrades/ModuleShop.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/inject/SignalBus.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/ToggleGroup.h"
#include "game/core/extensions/TextExtensions.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/ParameterPreview.h"
#include "game/customisation/Purchase.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/customisation/upgrades/HangarModuleWindow.h"
#include "game/hangar/GUIController.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/hangar/camera/HangarCameraController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/boxes/HangarDeliverBox.h"
#include "game/shop/units/UserVehicle.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"
#include "game/ui/animation/AnimUIController.h"
#include "game/ui/layout/UniAligner.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"
#include "game/units/parameters/UnitParameterCalculator.h"

#include <algorithm>

REGISTER_COMPONENT(ModuleShop);

namespace {

using Sound = PlaySoundMessage::ButtonSounds;

constexpr ModuleType MODULE_TYPES[] = {ModuleType::Cannon, ModuleType::Reloader, ModuleType::Armor, ModuleType::Engine,
                                       ModuleType::Tracks};
constexpr float ARROW_INTERVAL = 0.2f;

// Gives the place of a type in `buttons` and in the toggle group. The five types must therefore
// have consecutive values starting at Cannon; an index outside the array makes `at` throw.
int IndexOf(ModuleType type)
{
    return static_cast<int>(type) - static_cast<int>(ModuleType::Cannon);
}

// The button objects in the scene must bear these names, because OnModuleInFocusChange passes an
// object's name to ModuleClick, which ignores a name it cannot match.
std::string ButtonName(ModuleType type)
{
    return fmt::format("btn{}", type);
}

// Fetched anew on each call, so that it follows a change of the current unit.
const VehicleUpgrades& CurrentRecord()
{
    return *Shop::RequireCurrentVehicle().Upgrades();
}

bool HasNextLevel(ModuleType type)
{
    return CurrentRecord().GetModuleLevel(type) < Shop::RequireCurrentVehicle().Info()->GetMaxUpgradeLevel(type);
}

Price PriceOf(ModuleType type, int level)
{
    return {TankModules::Of(type)->GetPrice(level), PriceCurrency::Silver};
}

} // namespace

void ModuleShop::UpgradeButtons::Describe(Fields& field)
{
    field.Required("bgForAligment", bgForAligment);
    field.Required("btnItself", btnItself);
    field.Required("lblModuleLevel", lblModuleLevel);
    field.Required("lblText", lblText);
    field("moduleIcon", moduleIcon);
}

void ModuleShop::Describe(Fields& field)
{
    ShopPage::Describe(field);
    field.Required("moduleToggleGroup", moduleToggleGroup);
    field.Required("btnCannon", ButtonOf(ModuleType::Cannon));
    field.Required("btnReloader", ButtonOf(ModuleType::Reloader));
    field.Required("btnArmor", ButtonOf(ModuleType::Armor));
    field.Required("btnEngine", ButtonOf(ModuleType::Engine));
    field.Required("btnTracks", ButtonOf(ModuleType::Tracks));
    field("changeUpgradeSpriteColorInsteadOfChangingSprite", changeUpgradeSpriteColorInsteadOfChangingSprite);
    field("moduleIndicatorColor", moduleIndicatorColor);
    field("awaitedModuleIndicatorColor", awaitedModuleIndicatorColor);
    field("rangeBetweenIconAndArrow", rangeBetweenIconAndArrow);
    field.Method(BIND(OnModuleInFocusChange));
}

std::string ModuleShop::OnToggleMethodName() const
{
    throw std::logic_error("The Armory has no cells");
}

ShopPageBase::ItemList ModuleShop::ShopItems() const
{
    throw std::logic_error("The Armory has no cells");
}

ModuleShop::UpgradeButtons& ModuleShop::ButtonOf(ModuleType type)
{
    return buttons.at(IndexOf(type));
}

int ModuleShop::UpgradeLevel() const
{
    return moduleInView ? CurrentRecord().GetModuleLevel(moduleInView->type) : 0;
}

void ModuleShop::OnWake()
{
    instance = this;
    for (UpgradeButtons& button : buttons)
        MakeArrow(button);
    // OnDisable does not end these two subscriptions, so OnProfileLoaded can run while the page is
    // closed and has to check for that itself.
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(OnProfileLoaded));
    HangarModuleWindow::OnLevelChange += BIND(OnModuleLevelChanged);
    Object().SetActive(false);
}

void ModuleShop::OnEnable()
{
    GUIController::ListenButtonClick("btnBuy", BIND(OnBuyClick));
    GUIController::ListenButtonClick("btnDeliver", BIND(OnDeliverClick));
    HangarController::Instance()->RecalcMaxStats(ComparingMode(), Shop::ItemType::None);
    // The cannon is the fallback that makes sure a module is in view. If nothing is awaited, the
    // name built from None in the next call matches no button, and the cannon stays selected.
    ModuleClick(ButtonName(ModuleType::Cannon), true);
    FocusOnAwaitedModule();
    ShowUpgradeArrowsOnEachModule();
}

void ModuleShop::OnDisable()
{
    // With no controller left, there is nothing to remove the listeners from.
    if (!GUIController::Instance())
        return;
    GUIController::RemoveButtonClickListener("btnBuy", BIND(OnBuyClick));
    GUIController::RemoveButtonClickListener("btnDeliver", BIND(OnDeliverClick));
}

void ModuleShop::OnPause(bool paused)
{
    if (paused)
        return;
    CheckIfModuleUpgradePossible();
    ShowUpgradeArrowsOnEachModule();
}

void ModuleShop::ModuleClick(const std::string& buttonName, bool simulate)
{
    const auto clicked = std::ranges::find(MODULE_TYPES, buttonName, ButtonName);
    if (clicked == std::end(MODULE_TYPES))
        return;

    const ModuleType type = *clicked;
    // Set before SetData below, because the event that SetData raises updates the page for this
    // module.
    moduleInView = TankModules::Of(type);
    if (simulate)
        moduleToggleGroup->SetSelectedIndex(IndexOf(type));

    const int level = CurrentRecord().GetModuleLevel(type);
    const int topLevel = Shop::RequireCurrentVehicle().Info()->GetMaxUpgradeLevel(type);
    // Opens on the next level to buy, and lets the player step back through the owned ones. With 3
    // of 10 levels owned, level 4 is shown and the range is 1 to 4. With 10 of 10, the wanted 11
    // is cut to 10, which ShowActionBox treats as installed. With none owned, only level 1 can be
    // seen.
    HangarModuleWindow::SetData(type, level + 1, level >= 1 ? std::min(level + 1, topLevel) : 1);
    WatchDelivery(CurrentRecord().awaitedModule == type);
    if (const auto camera = HangarCameraController::Instance())
        camera->OnModuleClicked(type);
}

void ModuleShop::OnModuleInFocusChange()
{
    if (const Ref<ToggleButton> selected = moduleToggleGroup->Selected())
        ModuleClick(selected->Object().Name(), false);
}

void ModuleShop::FocusOnAwaitedModule()
{
    // A late refusal's message may be closed on another page, whose action box must stay.
    if (!IsActiveAndEnabled())
        return;
    // A unit without a record, or one that awaits nothing, leaves the view as it is.
    if (const auto record = profileInfo->vehicleUpgrades.GetOr(profileInfo->CurrentVehicle()))
        ModuleClick(ButtonName(record->awaitedModule), true);
}

void ModuleShop::OnModuleLevelChanged(ModuleType type, int level)
{
    UnitParameters now;
    UnitParameters preview;
    // The present values are taken before the gain of the shown level is filled in, so that the
    // two sets differ by that gain alone.
    calculator->NewCalculationByCurrentUnit(ActiveCrewsVM(crewsVM))
        .Calculate(now)
        .FillModuleGain(*Shop::RequireCurrentVehicle().Info(), CurrentRecord(), type, level)
        .Calculate(preview);
    ShowParameterPreview(now, preview);

    for (const ModuleType each : MODULE_TYPES)
        ButtonOf(each).lblModuleLevel->SetText(std::to_string(CurrentRecord().GetModuleLevel(each)));
    ShowActionBox(type, level);
}

void ModuleShop::ShowActionBox(ModuleType type, int level)
{
    const int owned = CurrentRecord().GetModuleLevel(type);
    // The awaited level is also above the owned one, so this test has to come before the one for
    // buying. With level 3 owned, level 4 gives the delivery box if it is on its way and the
    // buying box if not, and levels 1 to 3 count as installed.
    if (level == owned + 1 && type == CurrentRecord().awaitedModule) {
        MenuController::SetActionBoxType(ActionBoxType::Deliver);
        ShowDeliveryInfo();
    } else if (level > owned) {
        moduleInView = TankModules::Of(type);
        MenuController::SetActionBoxType(ActionBoxType::Buy);
        BuyingBox()->SetPrice(PriceOf(type, level));
        // The unit shop may have left its mark on the box.
        BuyingBox()->SetIsProductVip(false);
    } else {
        MenuController::SetActionBoxType(ActionBoxType::Installed);
    }
}

void ModuleShop::WatchDelivery(bool watch)
{
    // Removing the handler first keeps repeated calls from registering it twice, and ends the
    // watch when another module comes into view.
    HangarController::OnTimerTick -= BIND(ShowDeliveryInfo);
    if (watch)
        HangarController::OnTimerTick += BIND(ShowDeliveryInfo);
}

void ModuleShop::ShowDeliveryInfo()
{
    const VehicleUpgrades& record = CurrentRecord();
    const double remaining = record.moduleReadyTime - GameData::CurrentTimeStamp();
    // The awaited level is one above the owned one, and the table counts from 0, so the owned
    // level is already the right index: on the way to level 4, entry 3 is read.
    const float minutes =
        ItemAt(TankModuleInfos::Instance()->inventionTime, record.GetModuleLevel(record.awaitedModule));
    upgradeRamainingTimeSec = remaining;

    const Ref<HangarDeliverBox> box = DeliverBox();
    box->SetPrice(
        Price(TankModuleInfos::GetQuickDeliveryPrice(static_cast<float>(remaining / 60)), PriceCurrency::Gold));
    box->SetRemain(ToInt(remaining));
    // The table holds minutes and the timer seconds. With 60 minutes in all and 900 seconds left,
    // the progress is 1 - 900 / 3600 = 0.75.
    box->SetProgress(static_cast<float>(1 - remaining / (minutes * 60)));
}

void ModuleShop::OnBuyClick()
{
    if (HangarController::Instance()->isWaitingForSaving || !moduleInView)
        return;

    // A unit waits for one module at a time. Closing the message leads the player to the module
    // that is on its way.
    if (CurrentRecord().awaitedModule != ModuleType::None) {
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("WaitForModule"), BIND(FocusOnAwaitedModule));
        return;
    }

    const ModuleType type = moduleInView->type;
    // ModuleClick limits the window to one level above the owned one, so while a level is on offer
    // this is the price of the level that BuyModule reports.
    if (!Purchase::IsAffordable(PriceOf(type, HangarModuleWindow::Level())))
        return;

    broker->Publish(PlaySoundMessage{Sound::Buying});
    BuyModule(Shop::RequireCurrentVehicle(), type, {this, [this, type](const Http::Response& answer, bool success) {
                                                        if (success)
                                                            OnModuleBought(type);
                                                        else
                                                            Purchase::ShowRefusal(answer, BIND(FocusOnAwaitedModule));
                                                    }});
}

void ModuleShop::BuyModule(const UserVehicle& unit, ModuleType type, FinishCallback finish)
{
    // Worked out before the request is sent, so that the signal and the message name the level
    // that was ordered, whatever the unit's record holds when the answer comes.
    const int level = unit.GetModuleLevel(type) + 1;
    const WebForm form = WebForm().Add("tankId", unit.Info()->id).Add("module", EnumName(type));
    Purchase::Send("/shop/buyModule", form, BuyingBox(),
                   {this, [this, type, level, finish](const Http::Response& answer, bool success) {
                        // The caller hears of a refusal too, whereas the signal and the message
                        // below go out only after a success.
                        finish(answer, success);
                        if (!success)
                            return;
                        SignalManager::Bus()->TryFire(
                            ModuleBoughtSignal{EnumExtensions::ToFriendlyString(type), level});
                        broker->Publish(ModuleBoughtMessage{static_cast<int>(type), level});
                    }});
}

void ModuleShop::OnModuleBought(ModuleType type)
{
    // The player may have gone on to another module or page meanwhile.
    if (IsInShop() && moduleInView->type == type)
        MenuController::SetActionBoxType(ActionBoxType::Deliver);
    // Fills the delivery box at once instead of leaving it blank or stale until the next timer
    // tick.
    ShowDeliveryInfo();
    SignalManager::Bus()->Fire<AdvertisementModuleBoughtSignal>();
    WatchDelivery(true);
    MenuController::ShowUserInfo();
    ShowUpgradeArrowsOnEachModule();
}

void ModuleShop::OnDeliverClick()
{
    // The price is the one last written by ShowDeliveryInfo; without one the click is dropped.
    const auto price = DeliverBox()->Price();
    if (HangarController::Instance()->isWaitingForSaving || !price || !Purchase::IsAffordable(*price))
        return;

    broker->Publish(PlaySoundMessage{Sound::Buying});
    MenuController::ShowUserInfo();

    // The unit's own timer must not deliver the module a second time while the request is under way.
    const std::shared_ptr<UserVehicle> unit = Shop::CurrentVehicle;
    // The id and the type are noted now, because the answer may come when another unit is current
    // or the record no longer names an awaited module. The unit is then looked up again by its id,
    // and if it is gone, nothing more is done. A refusal restarts the timer stopped here, so that
    // the normal delivery goes on.
    const int unitId = unit->Info()->id;
    const ModuleType type = unit->Upgrades()->awaitedModule;
    unit->StopModuleWatch();
    DeliverModule(*unit, {this, [this, unitId, type](const Http::Response&, bool success) {
                              const std::shared_ptr<UserVehicle> present = Shop::TryGetVehicle(unitId);
                              if (present && success)
                                  ModuleReceived(present, type);
                              else if (present)
                                  present->StartModuleWatch();
                          }});
}

void ModuleShop::DeliverModule(const UserVehicle& unit, FinishCallback finish)
{
    const ModuleType type = unit.Upgrades()->awaitedModule;
    // Built before the request, while the record still names the awaited module and the level
    // before delivery. On success the signal goes out ahead of `finish`, which may already alter
    // the page.
    const ModuleDeliveredSignal delivered{{EnumExtensions::ToFriendlyString(type), unit.GetModuleLevel(type) + 1}};
    Purchase::Send("/shop/deliverModule", WebForm().Add("tankId", unit.Info()->id), BuyingBox(),
                   {this, [delivered, finish](const Http::Response& answer, bool success) {
                        if (success)
                            SignalManager::Bus()->TryFire(delivered);
                        finish(answer, success);
                    }});
}

void ModuleShop::ModuleReceived(const std::shared_ptr<UserVehicle>& unit, ModuleType type)
{
    const int unitId = unit->Info()->id;
    // The view is refreshed only if it still shows this module of this unit. The arrows, the
    // message and the sound below do not depend on that.
    if (unitId == Shop::CurrentVehicleId() && moduleInView && moduleInView->type == type && IsInShop())
        ModuleClick(ButtonName(type), true);

    CheckIfModuleUpgradePossible();
    ShowUpgradeArrowsOnEachModule();
    broker->Publish(ModuleReceivedMessage{unitId, static_cast<int>(type)});
    broker->Publish(PlaySoundMessage{Sound::ModuleInstall});
}

void ModuleShop::OnProfileLoaded()
{
    if (!moduleInView || !IsInShop())
        return;

    const ModuleType type = moduleInView->type;
    const auto record = profileInfo->vehicleUpgrades.GetOr(profileInfo->CurrentVehicle());
    // If the loaded profile and the unit disagree on the level, the unit takes in its module
    // first, so that the click below shows the new state.
    if (const std::shared_ptr<UserVehicle> unit = Shop::CurrentVehicle;
        record && record->GetModuleLevel(type) != unit->GetModuleLevel(type))
        unit->ReceiveModule();
    ModuleClick(ButtonName(type), false);
}

// Copies the main indicator into the button and lines the copy up beside the button's text,
// centred on the background. Without an indicator to copy, `sprUpgrade` stays null, which is why
// later code tests it. The copy is hidden only after the row has been aligned.
void ModuleShop::MakeArrow(UpgradeButtons& button) const
{
    if (!sprRecentlyUnblockedArrow)
        return;

    const Ref<SceneObject> arrow = sprRecentlyUnblockedArrow->Copy({.parent = button.btnItself});
    arrow->SetName("spr" + button.btnItself->Name() + "UpgradeArrow");
    button.sprUpgrade = arrow->Get<Sprite>();
    arrow->SetPosition(button.lblText->Object().Position());

    const Ref<UniAligner> row = button.btnItself->GetOrAdd<UniAligner>();
    row->alignOn = button.bgForAligment;
    row->position = UniAligner::Positions::Center;
    row->AddItem(Ref<Widget>(button.lblText), 0, 0);
    row->AddItem(Ref<Widget>(button.sprUpgrade), rangeBetweenIconAndArrow, 0);
    row->Align();
    arrow->SetActive(false);
}

void ModuleShop::ShowArrow(const Ref<Sprite>& arrow, ArrowStyle style) const
{
    if (!arrow)
        return;

    arrow->Object().SetActive(true);
    // With this switch on, the two styles differ only in colour and the picture stays the same.
    if (changeUpgradeSpriteColorInsteadOfChangingSprite)
        arrow->SetColor(style == ArrowStyle::Normal ? moduleIndicatorColor : awaitedModuleIndicatorColor);
    else if (style == ArrowStyle::Normal)
        arrow->SetPicture("new_upgrades");
    else
        sprRecentlyUnblockedArrow->SetActive(false);
}

// The indicator is first shown as normal and then corrected: restyled if a module is on its way,
// or hidden if all five are at their top level. Unlike the arrows on the buttons, it does not
// depend on what the player can afford.
void ModuleShop::CheckIfModuleUpgradePossible()
{
    if (!Shop::CurrentVehicle || !sprRecentlyUnblockedArrow)
        return;

    const Ref<Sprite> indicator = sprRecentlyUnblockedArrow->Get<Sprite>();
    ShowArrow(indicator, ArrowStyle::Normal);
    if (CurrentRecord().awaitedModule != ModuleType::None)
        ShowArrow(indicator, ArrowStyle::Awaiting);
    else if (std::ranges::none_of(MODULE_TYPES, HasNextLevel))
        sprRecentlyUnblockedArrow->SetActive(false);
}

void ModuleShop::ShowUpgradeArrowsOnEachModule()
{
    if (!Shop::CurrentVehicle)
        return;

    // A sequence still running from an earlier call could otherwise switch arrows on again after
    // they are hidden here.
    arrowAnimation.Stop();
    for (const UpgradeButtons& button : buttons)
        if (button.sprUpgrade)
            button.sprUpgrade->Object().SetActive(false);

    // While a module is awaited nothing else can be bought, so its arrow is the only one shown.
    if (const ModuleType awaited = CurrentRecord().awaitedModule; awaited != ModuleType::None) {
        const Ref<Sprite> arrow = ButtonOf(awaited).sprUpgrade;
        ShowArrow(arrow, ArrowStyle::Awaiting);
        if (const auto animation = arrow ? arrow->Object().Get<AnimUIController>() : nullptr;
            animation && animation->IsActiveAndEnabled())
            animation->Run();
        return;
    }

    // Each arrow goes into the slot of its type, so the order of the record's levels does not
    // matter. Modules that are at the top or too dear leave a null in their slot.
    std::vector<Ref<Sprite>> affordable(buttons.size());
    for (const auto& [type, level] : CurrentRecord().ModuleLevels())
        if (HasNextLevel(type) && profileInfo->CanBuy(PriceOf(type, level + 1)))
            affordable.at(IndexOf(type)) = ButtonOf(type).sprUpgrade;
    arrowAnimation = ShowArrowsInTurn(std::move(affordable));
}

// A null slot shows nothing but still takes its turn: if only the third slot is filled, its arrow
// appears after 3 * 0.2 = 0.6 seconds. Taking the vector by value keeps the arrows alive across
// the waits.
Task<> ModuleShop::ShowArrowsInTurn(std::vector<Ref<Sprite>> arrows)
{
    for (const Ref<Sprite>& arrow : arrows) {
        co_await Seconds(ARROW_INTERVAL);
        ShowArrow(arrow, ArrowStyle::Normal);
    }
}
