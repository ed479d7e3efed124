#include "game/bank/flash_sale/FlashSaleController.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/bank/Bank.h"
#include "game/bank/offers/BankOffer.h"
#include "game/bank/offers/BankOffersController.h"
#include "game/bank/products/BankData.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/core/tools/MiscTools.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/HangarPages.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/tutorials/TutorialsController.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/prices/OldPriceRenderer.h"
#include "game/ui/prices/PriceLocalizationAgent.h"
#include "game/ui/prices/PriceRenderer.h"
#include "game/ui/prices/SaleSticker.h"

#include <cmath>

REGISTER_COMPONENT(FlashSaleController);

namespace {

/// A bank offer's amount while the player may still have it, else the lot's whole amount.
Price SalePrice(const BankItemPrice& lot)
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    bool limited = false;
    if (profile && lot.currency == PriceCurrency::Silver)
        limited = profile->IsSilverDiscountLimitReached();
    else if (profile && lot.currency == PriceCurrency::Gold)
        limited = profile->IsGoldDiscountLimitReached();
    const Ref<BankOffer>* offer = BankOffersController::GetBankOffersByCurrency(lot.currency).Find(lot.corvaneId);
    return offer && *offer && !limited ? (*offer)->Price() : lot.FullPrice();
}

} // namespace

void FlashSaleController::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(UpdateParameters));
    broker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
    broker->Receive<HangarTutorialSkippedMessage>().Subscribe(BIND(OnLessonsSkipped));
}

void FlashSaleController::Describe(Fields& field)
{
    field.Required("Wrapper", Wrapper);
    field.Required("ButtonInRightPanel", ButtonInRightPanel);
    field("LotSprites", LotSprites);
    field("LotPriceRenderers", LotPriceRenderers);
    field("LotFullPriceRenderers", LotFullPriceRenderers);
    field("LotBonusStickers", LotBonusStickers);
    field("LotCostLabels", LotCostLabels);
    field("Timers", Timers);
    field.Method(BIND(ShowNotificationWindow));
    field.Method(BIND(CloseNotificationWindow));
    field.Method(BIND(GoToBank));
}

void FlashSaleController::OnWake()
{
    instance = this;
    broker->Receive<SpecialOffersInitializedMessage>().Subscribe({this, [this] {
                                                                      offerInitilized = true;
                                                                      UpdateParameters();
                                                                  }});
}

void FlashSaleController::OnDestroy()
{
    HangarController::OnTimerTick -= BIND(UpdateTimer);
}

void FlashSaleController::UpdateParameters()
{
    if (!offerInitilized)
        return;
    if (!Preferences::Has(NewFlashSaleFlag))
        Preferences::SetInt(NewFlashSaleFlag, 0);
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    const Value sale = profile ? profile->flashSale : Value();
    if (sale.IsDictionary() && sale.Count() > 0) {
        isNewSale = Preferences::GetInt(NewFlashSaleFlag) == 0;
        data = sale;
        InitFlashSale();
    } else {
        isNewSale = false;
        DropFlashSale();
    }
}

void FlashSaleController::InitFlashSale()
{
    if (saleIsInit)
        return;
    endTime = data["lifetimeEnd"].DoubleOr(0);
    unibillId = data["id"].TextOr("");
    const std::shared_ptr<BankItemPrice>* lot = BankData::prices.Find(unibillId);
    if (!lot) {
        Log::Error(Format("The flash sale of '{0}' is no lot of the bank", unibillId));
        return;
    }
    HangarController::OnTimerTick += BIND(UpdateTimer);
    ButtonInRightPanel->SetActive(true);
    for (const Ref<Sprite>& sprite : LotSprites)
        if (sprite)
            sprite->SetPicture((*lot)->SpriteName());
    ShowLot(**lot);
    // Behind the pages that the hangar queued, such as the daily bonus, so that it never opens over one.
    if (isNewSale || HangarController::FirstEnter())
        GUIPager::EnqueueAction(BIND(AnnounceSale));
    saleIsInit = true;
}

void FlashSaleController::AnnounceSale()
{
    // A new player's hint is what he must read: the sale keeps its button, and its window waits for the first hangar
    // after the lessons, as the sale still counts as new, or for the moment that he skips them.
    if (TutorialsController::IsShowingHints()) {
        isAnnouncedAfterLessons = true;
        Preferences::SetInt(NewFlashSaleFlag, 0);
        return;
    }
    ShowAnnouncement();
}

void FlashSaleController::ShowAnnouncement()
{
    isAnnouncedAfterLessons = false;
    ShowNotificationWindow();
    Preferences::SetInt(NewFlashSaleFlag, 1);
}

// The lessons' steps go at the end of this frame, so the window does not ask after them again.
void FlashSaleController::OnLessonsSkipped()
{
    if (isAnnouncedAfterLessons && saleIsInit)
        GUIPager::EnqueueAction(BIND(ShowAnnouncement));
}

// A page that opens of itself, such as the daily bonus, would lie under the window: the window steps aside and comes
// back once the main menu shows again with nothing else queued.
void FlashSaleController::OnPageChanged(const PageChangedMessage& message)
{
    if (message.activePageName == GUIPager::MAIN_MENU || !Wrapper->IsActiveSelf())
        return;
    CloseNotificationWindow();
    GUIPager::EnqueueAction(BIND(AnnounceSale));
}

void FlashSaleController::ShowLot(const BankItemPrice& lot)
{
    const Price price = SalePrice(lot);
    const int bonus = price.value - lot.FullPriceValue();
    for (const Ref<PriceRenderer>& renderer : LotPriceRenderers)
        if (renderer)
            renderer->SetPrice(price);
    for (const Ref<OldPriceRenderer>& renderer : LotFullPriceRenderers) {
        if (!renderer)
            continue;
        renderer->SetActive(bonus > 0);
        renderer->SetOldPrice(lot.FullPrice());
    }
    for (const Ref<SaleSticker>& sticker : LotBonusStickers) {
        if (!sticker)
            continue;
        sticker->SetActive(bonus > 0);
        if (bonus > 0)
            sticker->SetTextWithFormatString(MiscTools::GetCultureSpecificFormatOfNumber(bonus),
                                             Localizer::GetText("lblFree"));
    }
    for (const Ref<Label>& label : LotCostLabels)
        if (label)
            label->SetText(PriceLocalizationAgent::GetLocalizedString(unibillId, *label));
}

void FlashSaleController::DropFlashSale()
{
    if (!saleIsInit)
        return;
    HangarController::OnTimerTick -= BIND(UpdateTimer);
    saleIsInit = false;
    ButtonInRightPanel->SetActive(false);
    Preferences::SetInt(NewFlashSaleFlag, 0);
}

void FlashSaleController::UpdateTimer(double)
{
    const double now = GameData::CorrectedCurrentTimeStamp();
    if (now >= endTime)
        return DropFlashSale();
    const auto left = static_cast<std::int64_t>(std::floor(endTime - now));
    for (const Ref<Label>& label : Timers)
        if (label)
            label->SetText(Clock::GetTimerString(left));
}

void FlashSaleController::ShowNotificationWindow()
{
    if (endTime < GameData::CorrectedCurrentTimeStamp())
        return;
    // Afresh each time: a bank offer of the lot may have begun or ended, or the language changed, since the last.
    if (const std::shared_ptr<BankItemPrice>* lot = BankData::prices.Find(unibillId))
        ShowLot(**lot);
    Wrapper->SetActive(true);
}

void FlashSaleController::CloseNotificationWindow()
{
    Wrapper->SetActive(false);
}

bool FlashSaleController::CloseShownWindow()
{
    if (!instance || !instance->Wrapper->IsActiveInScene())
        return false;
    instance->CloseNotificationWindow();
    return true;
}

void FlashSaleController::GoToBank()
{
    // Closed first, or the bank's page would put it aside for the main menu's return.
    CloseNotificationWindow();
    GUIPager::SetActivePage(HangarPages::BANK, true);
    const std::shared_ptr<BankItemPrice>* lot = BankData::prices.Find(unibillId);
    const bool silver = lot && (*lot)->currency == PriceCurrency::Silver;
    if (const Ref<Bank> bank = Bank::Instance())
        bank->OpenBankCustom(silver ? Bank::Tab::Silver : Bank::Tab::Gold);
}
