/*
 * Runs the calendar page: it builds a cell for each day, shows either the take button or the OK
 * button, and passes taps on to the presenter. Init creates the presenter and sizes the grid, and
 * Show, which does nothing without a presenter, fills the page and starts the advert status
 * updates. The Activated state of the two up-down buttons decides whether a tap counts. Leaving
 * through GoToMainMenu or the Back control stops the advert updates first.
 */
#include "game/rewards/bonuses/DailyBattleBonusPage.h"

#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/input/PlayerControls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/offers/SpriteCollection.h"
#include "game/bank/offers/SpriteCollectionsContainer.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/WidgetTools.h"
#include "game/rewards/bonuses/DailyBattleBonusAligner.h"
#include "game/rewards/bonuses/DailyBattleBonusItem.h"
#include "game/rewards/bonuses/DailyBonusPresenter.h"
#include "game/server/ProfileInfo.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/options/rewards/DailyBattleBonusGroup.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(DailyBattleBonusPage);

namespace {

// Stands in when the options hold no calendar. It has static lifetime because the model keeps a
// reference to the calendar it is given.
const DailyBattleBonusGroup EMPTY_CALENDAR;

} // namespace

void DailyBattleBonusPage::Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar,
                                     Ref<ProfileInfo> profile, IfBound<Ref<ThirdPartyAdsManager>> adsManager,
                                     Ref<GameDataContainer> options)
{
    HangarPage::Construct(global, hangar, profile);
    // The adverts manager is an optional binding, so ads may be null and is checked before use.
    ads = adsManager.service;
    optionsGroup = options;
}

void DailyBattleBonusPage::Describe(Fields& field)
{
    HangarPage::Describe(field);
    field.Required("_bonusItemTemplate", _bonusItemTemplate);
    field.Required("_bonusAligner", _bonusAligner);
    field("_header", _header);
    field("_headerColor", _headerColor);
    field("_playEverydayColor", _playEverydayColor);
    field("_gameNameColor", _gameNameColor);
    field("_getBonusColor", _getBonusColor);
    field.Required("_btnReceiveRegularBonus", _btnReceiveRegularBonus);
    field.Required("_btnOk", _btnOk);
    field.Required("_btnReceiveBonusUpDown", _btnReceiveBonusUpDown);
    field.Required("_btnAdsBonusUpDown", _btnAdsBonusUpDown);
    field.Required("_btnAdsBonusWrapper", _btnAdsBonusWrapper);
    field.Required("_btnReceiveAdsBonus", _btnReceiveAdsBonus);
    field.Required("_sprAdsBonus", _sprAdsBonus);
    field.Required("_lblBonusAmount", _lblBonusAmount);
    field.Required("_lblCurrentDay", _lblCurrentDay);
    field("_spriteContainer", _spriteContainer);
}

void DailyBattleBonusPage::Init()
{
    // Binds a reference to the chosen calendar without copying it, so the model made below does
    // not refer to a local object.
    const DailyBattleBonusGroup& calendar =
        optionsGroup && optionsGroup->DailyBattleBonusGroup ? *optionsGroup->DailyBattleBonusGroup : EMPTY_CALENDAR;
    const auto adsService = ads ? ads->GetServiceByGamePlacementID(GamePlacementID::DailyBonusPage) : nullptr;
    _bonusPresenter = std::make_shared<DailyBonusPresenter>(*this, DailyBattleBonusModel(calendar, *profileInfo),
                                                            adsService, *messageBrokerGlobal, *messageBrokerHangar);
    // The grid takes its cell size from the template's own item, so the template object must carry
    // a DailyBattleBonusItem.
    _bonusAligner->Initialize(*_bonusItemTemplate->Get<DailyBattleBonusItem>(),
                              static_cast<int>(calendar.DailyBattleBonusInfos.size()));
    _btnOk->clicked += {this, [this] { GoToMainMenu(); }};
    _btnReceiveRegularBonus->clicked += {this, [this] { OnRegularClick(); }};
    _btnReceiveAdsBonus->clicked += {this, [this] { OnAdsClick(); }};
}

// Once the presenter is gone, Show, the tap handlers and the Back handling return early.
void DailyBattleBonusPage::DestroyPage()
{
    for (const Ref<DailyBattleBonusItem>& item : items)
        if (item)
            item->Object().Destroy();
    items.clear();
    _bonusPresenter.reset();
}

int DailyBattleBonusPage::CurrentDayIndex() const
{
    return profileInfo->dailyBonusDay - 1;
}

// When the page is already on screen only its cells are rebuilt. Otherwise it is queued, unless it
// is waiting in the queue already, so repeated calls do not stack copies of it.
void DailyBattleBonusPage::OpenOrUpdatePage()
{
    if (GUIPager::ActivePageName() == DAILY_BATTLE_BONUS_PAGENAME) {
        UpdateBonusItems();
        return;
    }
    if (!GUIPager::QueueContainsPage(DAILY_BATTLE_BONUS_PAGENAME))
        GUIPager::EnqueuePage(DAILY_BATTLE_BONUS_PAGENAME, false, false);
}

void DailyBattleBonusPage::Show()
{
    if (!_bonusPresenter)
        return;
    if (_header)
        _header->SetText(Localizer::GetText("lblBonusText", HelpTools::ToInlineColorFormatString(_headerColor),
                                            HelpTools::ToInlineColorFormatString(_playEverydayColor),
                                            HelpTools::ToInlineColorFormatString(_gameNameColor), Device::ProductName(),
                                            HelpTools::ToInlineColorFormatString(_getBonusColor)));
    _lblCurrentDay->SetText(Localizer::GetText("lblBonusDay", profileInfo->dailyBonusDay));
    UpdateBonusItems();
    // Scrolling comes after the cells are rebuilt, because the rebuild sets the content length
    // anew.
    _bonusAligner->ScrollToItem(CurrentDayIndex());
    SetButtonsAvailability(_bonusPresenter->Model().IsDailyBonusAvailable());
    // Both buttons accept taps again each time the page is shown, which undoes the lock that
    // OnRegularClick sets.
    SetPushedButtonState(false, true);
    SetPushedButtonState(true, true);
    _bonusPresenter->StartAdsStatusUpdating();
}

// Rebuilds every cell from the template instead of updating the old ones. Old cells are cleared
// even when there is no calendar, which leaves the grid empty.
void DailyBattleBonusPage::UpdateBonusItems()
{
    for (const Ref<DailyBattleBonusItem>& item : items)
        if (item)
            item->Object().Destroy();
    items.clear();
    _bonusAligner->DestroyAllItems();
    const DailyBattleBonusGroup* calendar = optionsGroup ? optionsGroup->DailyBattleBonusGroup.get() : nullptr;
    if (!calendar)
        return;
    const int daysCount = static_cast<int>(calendar->DailyBattleBonusInfos.size());
    for (const DailyBattleBonusInfo& info : calendar->DailyBattleBonusInfos) {
        const Ref<SceneObject> copy = _bonusItemTemplate->Copy({.parent = _bonusAligner->Content()});
        // The copy is switched on explicitly, so the template itself can stay inactive.
        copy->SetActive(true);
        const Ref<DailyBattleBonusItem> item = copy->Get<DailyBattleBonusItem>();
        // Initialize sets the day index that AlignItem reads for the position; in the other order
        // each cell would land in the first place.
        item->Initialize(info, _spriteContainer, daysCount);
        _bonusAligner->AlignItem(item);
        items.push_back(item);
    }
    _bonusAligner->UpdateContentLength(0);
}

// Shows or hides the advert button and, when shown, fills in its picture and amount from today's
// entry.
void DailyBattleBonusPage::UpdateAdsDailyBonusButton(bool shown)
{
    // Runs for hiding too, so that the extra bottom padding goes away with the button. It also
    // scrolls back to the current day.
    _bonusAligner->ChangePaddingForContent(shown, CurrentDayIndex());
    _btnAdsBonusWrapper->SetActive(shown);
    if (!shown)
        return;
    const DailyBattleBonusInfo* day = _bonusPresenter ? _bonusPresenter->Model().CurrentDay() : nullptr;
    // Outside the calendar there is no reward to describe, so the picture and amount stay as they
    // were.
    if (!day)
        return;
    const auto collection = _spriteContainer ? (*_spriteContainer)[day->Entity.Type()] : nullptr;
    if (collection)
        collection->Show(*_sprAdsBonus, day->Entity.GetSpriteForAds());
    _lblBonusAmount->SetText(day->Entity.AdsBonusText());
}

void DailyBattleBonusPage::SetPushedButtonState(bool isAdsButton, bool isActive)
{
    (isAdsButton ? _btnAdsBonusUpDown : _btnReceiveBonusUpDown)->SetActivated(isActive);
}

// Exactly one of the two buttons is active: OK appears only when there is no bonus left to take.
void DailyBattleBonusPage::SetButtonsAvailability(bool isAvailable)
{
    _btnReceiveRegularBonus->Object().SetActive(isAvailable);
    _btnOk->Object().SetActive(!isAvailable);
}

void DailyBattleBonusPage::OnRegularClick()
{
    // Switched off at the first tap, so that a double tap takes the bonus once.
    if (!_bonusPresenter || !_btnReceiveBonusUpDown->Activated())
        return;
    // The lock is set before the presenter is called. It holds until SetPushedButtonState(false,
    // true) is called, as Show does.
    SetPushedButtonState(false, false);
    _bonusPresenter->TakeDailyBonus(false);
}

// Needs an advert service as well as an activated button. The button's state is only read here,
// not changed.
void DailyBattleBonusPage::OnAdsClick()
{
    if (!_bonusPresenter || !_bonusPresenter->HasAdsService() || !_btnAdsBonusUpDown->Activated())
        return;
    _bonusPresenter->ShowAdsAndTakeDailyBonus();
}

// Does not check for an untaken bonus itself; SetButtonsAvailability hides the OK button that
// leads here while there is one.
void DailyBattleBonusPage::GoToMainMenu()
{
    if (_bonusPresenter)
        _bonusPresenter->StopAdsStatusUpdating();
    GUIPager::ToMainMenu();
}

void DailyBattleBonusPage::OnUpdate()
{
    // The page name is tested first, so a Back press meant for another page is ignored here.
    if (GUIPager::ActivePageName() != DAILY_BATTLE_BONUS_PAGENAME || !PlayerControls::Get().WasPressed("Back"))
        return;
    // The bonus must be taken before the page can be left.
    if (!_bonusPresenter || _bonusPresenter->Model().IsDailyBonusAvailable())
        return;
    _bonusPresenter->StopAdsStatusUpdating();
    GUIPager::Back();
}
