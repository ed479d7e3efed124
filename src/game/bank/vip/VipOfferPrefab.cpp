/*
 * Shows one VIP product as a lot in the shop and sells it. Initialize stores the id and the days,
 * names the two labels after the days and fills in the texts, which are written again when the
 * language changes. For a VIP player, enabling the lot starts a delayed CheckRenewal, which
 * replaces the length with the renewal's number and shows the usual length crossed out. The word
 * for days and the alignment follow from whether that old length is shown, so they are updated
 * after it.
 */
#include "game/bank/vip/VipOfferPrefab.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/iap/IapManager.h"
#include "game/bank/vip/VipManager.h"
#include "game/bank/vip/VipPrice.h"
#include "game/bank/vip/VipShopPage.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/layout/HorizontalLayout.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/prices/OldPriceRenderer.h"
#include "game/ui/prices/PriceLocalizationAgent.h"

REGISTER_COMPONENT(VipOfferPrefab);

namespace {

constexpr float RENEWAL_DELAY = 0.3f;

// The cast needs the exact type: a text has to be stored as std::string, since a string literal
// would throw std::bad_any_cast. Too short a list throws as well.
template <class T>
T ParameterAt(const std::vector<std::any>& parameters, std::size_t index)
{
    if (index >= parameters.size())
        throw std::invalid_argument(Format("A VIP offer needs 5 values, not {0}", parameters.size()));
    return std::any_cast<T>(parameters[index]);
}

} // namespace

void VipOfferPrefab::Describe(Fields& field)
{
    BankLotBase::Describe(field);
    field.Required("localizedPrice", localizedPrice);
    field.Required("expirationLable", expirationLable);
    field("mainSprite", mainSprite);
    field("offerBackground", offerBackground);
    field("buyButton", buyButton);
    field("oldPriceRenderer", oldPriceRenderer);
    field("durationAligner", durationAligner);
    field("durationUnit", durationUnit);
    field("specialOfferIsAcive", specialOfferIsAcive);
    field.Method(BIND(OnClick));
}

void VipOfferPrefab::Initialize(const std::vector<std::any>& parameters)
{
    const auto sprite = ParameterAt<std::string>(parameters, 0);
    offerIapId = ParameterAt<std::string>(parameters, 1);
    vipDurationDays = ParameterAt<int>(parameters, 2);
    // The objects' names serve as text keys, so they have to be set before ShowTexts looks them
    // up. For 30 days they are "lblBuyVip30" and "lblVipOfferTime30".
    localizedPrice->Object().SetName(Format("lblBuyVip{0}", vipDurationDays));
    expirationLable->Object().SetName(Format("lblVipOfferTime{0}", vipDurationDays));
    ShowTexts();
    if (mainSprite)
        mainSprite->SetPicture(sprite);
    // The lot is made while its page is hidden, and may stay hidden through a change of language.
    if (messageBrokerGlobal && !std::exchange(followsLanguage, true))
        messageBrokerGlobal->Receive<OnLanguageChangeMessage>().Subscribe(BIND(OnLanguageChange));
}

void VipOfferPrefab::ShowTexts()
{
    // Writes the usual length and so overwrites a renewal's number; OnLanguageChange calls
    // CheckRenewal afterwards to put it back.
    expirationLable->SetText(Localizer::GetText(expirationLable->Object().Name()));
    localizedPrice->SetText(PriceLocalizationAgent::GetLocalizedString(offerIapId, *localizedPrice));
}

/// A sale of VIP days that uses this lot writes its own length over it afterwards, as it heard of the new language
/// after the lot did.
void VipOfferPrefab::OnLanguageChange()
{
    if (offerIapId.empty())
        return;
    ShowTexts();
    if (VipManager::IsPlayerVip() && !specialOfferIsAcive)
        CheckRenewal();
    // The new texts may differ in width, so the row is laid out again once they are all written.
    RealignDuration();
}

void VipOfferPrefab::OnClick(Ref<Touchable> clicked)
{
    // A touch that is part of a swipe through the shop must not start a purchase.
    if (const Ref<VipShopPage> page = VipShopPage::Instance())
        if (const Ref<ScrollArea> area = Object().Parent() ? Object().Parent()->Parent()->Get<ScrollArea>() : nullptr;
            area && area->IsSwiping())
            return;
    if (corvaneSplashScreen)
        corvaneSplashScreen->SetActiveWaitingIndicator(true, Ref(&clicked->Object()));
    const Ref<IapManager> iap = IapManager::Instance();
    if (!iap)
        return;
    iap->BuyProductId(offerIapId,
                      {this, [this] {
                           if (messageBrokerGlobal)
                               messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Buying});
                           if (corvaneSplashScreen)
                               corvaneSplashScreen->SetActiveWaitingIndicator(false);
                       }});
}

void VipOfferPrefab::OnEnable()
{
    if (VipManager::IsPlayerVip() && !specialOfferIsAcive)
        CallAfter(RENEWAL_DELAY, BIND(CheckRenewal));
}

/// A VIP player's renewal may give more than the product's own days; a renewal of 0 gives the product's own.
void VipOfferPrefab::CheckRenewal()
{
    // The call may come after a delay, in which the lot can have been hidden. OnEnable asks again
    // when it is next shown.
    if (!Object().IsActiveInScene())
        return;
    const int* renewal = GameData::vipRenewalOffer.Find(offerIapId);
    if (!renewal || *renewal <= 0)
        return;
    if (oldPriceRenderer) {
        oldPriceRenderer->SetActive(true);
        // The usual length is looked up by the label's name and not copied from its text, which
        // may already hold a renewal's number from an earlier call.
        oldPriceRenderer->SetOldPriceAmount(Localizer::GetText(expirationLable->Object().Name()));
    }
    // Renewals are given in seconds. The division drops a part of a day, so two and a half days
    // show as 2.
    const int days = *renewal / VipPrice::SECONDS_IN_DAYS;
    expirationLable->SetText(std::to_string(days));
    CallAfter(RENEWAL_DELAY, BIND(RealignDuration));
    // A renewal of one day or less is shown without the crossed-out length.
    if (days <= 1 && oldPriceRenderer)
        oldPriceRenderer->SetActive(false);
    // Stands after the lines that show or hide the old length, because it reads that state to
    // decide on the word for days.
    ShowDurationUnit();
}

/// The length is a bare number exactly while the usual one stands crossed out beside it, in an offer or a renewal.
void VipOfferPrefab::ShowDurationUnit()
{
    if (durationUnit)
        durationUnit->SetActive(oldPriceRenderer && oldPriceRenderer->IsShown());
}

void VipOfferPrefab::RealignDuration()
{
    // The word for days is shown or hidden before the row is aligned, so that the layout works
    // with what is visible.
    ShowDurationUnit();
    if (Object().IsActiveInScene() && durationAligner)
        durationAligner->Align();
}
