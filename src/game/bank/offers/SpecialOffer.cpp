/*
 * Runs an offer view from its data to its frame. Construct stores the services and subscribes to
 * messages, Initialize stores the offer and fills the frame, and UpdateItem then shows or hides
 * it. The hangar timer calls OnTick, which ends its own subscription once the offer is over. A
 * view may have no frame, so the code that can run without one checks for it.
 */
#include "game/bank/offers/SpecialOffer.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/offers/SpecialOfferData.h"
#include "game/bank/offers/SpecialOfferPrefab.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/prices/SaleSticker.h"

#include <cmath>

void SpecialOffer::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<CorvaneSplashScreen> splashScreen,
                             Ref<UnitParameterCalculator> parameterCalculator, IfBound<Ref<CrewsVM>> crews)
{
    broker = globalBroker;
    splash = splashScreen;
    calculator = parameterCalculator;
    crewsVM = crews.service;
    // Must come last, since the subscriptions use the broker stored above.
    DoSubscription();
}

std::int64_t SpecialOffer::Remain() const
{
    return static_cast<std::int64_t>(endTime - GameData::CorrectedCurrentTimeStamp());
}

void SpecialOffer::DoSubscription()
{
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe({this, [this] { UpdateItem(); }});
}

void SpecialOffer::UpdateItem()
{
    if (!offerFrame)
        return;
    if (Remain() < 1)
        ShowFrame(false);
    else
        ShowFrame(!IsLimited());
}

void SpecialOffer::ShowFrame(bool shown) const
{
    if (offerFrame)
        offerFrame->SetActive(shown);
}

void SpecialOffer::SubscribeOnTimer()
{
    HangarController::OnTimerTick += BIND(OnTick);
}

void SpecialOffer::UnsubscribeFromTimer()
{
    HangarController::OnTimerTick -= BIND(OnTick);
}

void SpecialOffer::OnTick(double)
{
    // Remain is cut toward zero and stays 0 until a full second past the end, so the first tick to
    // get through here comes at -1 or lower.
    if (Remain() >= 0)
        return;
    UnsubscribeFromTimer();
    UpdateItem();
}

// Needs a frame, which Initialize checks before calling.
void SpecialOffer::InitializeOfferFrame()
{
    SetBtn();
    SetPrice();
    SetSprite();
    SetInfo();
    offerFrame->Object().SetName(ViewName());
    SetOfferSaleSticker();
}

void SpecialOffer::SetBtn()
{
    if (const Ref<Label>& label = offerFrame->LblBuy())
        label->SetText(Localizer::GetText("lblBuy"));
    BindBuyButton();
}

void SpecialOffer::BindBuyButton()
{
    // Removing the handler before adding it keeps one click from running it twice when the frame
    // is filled again.
    offerFrame->BtnBuy()->clicked -= BIND(OnBuyClicked);
    offerFrame->BtnBuy()->clicked += BIND(OnBuyClicked);
}

void SpecialOffer::OnDestroy()
{
    UnsubscribeFromTimer();
    if (offerFrame && offerFrame->BtnBuy())
        offerFrame->BtnBuy()->clicked -= BIND(OnBuyClicked);
}

void ShopOffer::Initialize(int itemId, int offerDiscount, double offerEndTime, Ref<SpecialOfferPrefab> frame)
{
    id = itemId;
    discount = OfferPrices::ShownDiscount(offerDiscount);
    endTime = offerEndTime;
    offerFrame = frame;
    // Runs even without a frame, and after the fields above are set, so an override can read the
    // ID and the clamped discount.
    SetShopItem();
    if (offerFrame)
        InitializeOfferFrame();
}

// Replaces the base subscription instead of extending it: shop offers refresh on shop data, not on
// the profile message.
void ShopOffer::DoSubscription()
{
    broker->Receive<ShopInfoLoadedFromServerMessage>().Subscribe({this, [this] { UpdateItem(); }});
    broker->Receive<OnLanguageChangeMessage>().Subscribe({this, [this] { OnLanguageChangeMessageHandler(); }});
}

void ShopOffer::SetOfferSaleSticker()
{
    if (const Ref<SaleSticker>& sticker = offerFrame->GetSaleSticker())
        sticker->SetTextWithFormatString(discount);
}

void ShopOffer::ShowCellSticker(bool shown) const
{
    if (!saleSticker)
        return;
    saleSticker->SetActive(shown);
    if (shown)
        saleSticker->SetTextWithFormatString(discount);
}
