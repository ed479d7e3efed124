/*
 * Shows one kit model and keeps the page in step with it. Initialize takes the model and follows
 * its OnModelUpdate, and each update runs UpdateElements, which redraws title, time, awards,
 * goods, price and background. The hangar's timer message drives Tick, which counts down and calls
 * TimeIsUp at the end of the sale; that asks the KitsManager to delete the kit. Derived pages
 * change single steps by overriding the virtual methods, so the order of calls in UpdateElements
 * binds them too.
 */
#include "game/bank/kits/BaseKitPage.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/bank/kits/BaseKitModel.h"
#include "game/bank/kits/KitsDetails.h"
#include "game/bank/kits/KitsManager.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/media/pictures/SpriteFromUrl.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/prices/PriceLocalizationAgent.h"

#include <cmath>

REGISTER_COMPONENT(BaseKitPage);

namespace {

void ShowAmount(const Ref<Label>& label, double amount)
{
    if (!label)
        return;
    // An amount of 0 hides the label. ListsMoney reads this active state later, so it also decides
    // whether the unit is shown.
    label->Object().SetActive(amount != 0);
    label->SetText(ToText(amount, BaseKitPage::NO_FORMAT, GameData::cultureInfo));
}

/// The catalogue's picture of a camouflage or weapon, on a sprite that the kit's page has for it; hidden without one.
template <class Item>
void ShowItemPicture(const Ref<Sprite>& image, int id)
{
    if (!image)
        return;
    // An id of 0 stands for no item and is not looked up; an id that the pool does not know hides
    // the picture as well.
    const std::shared_ptr<Item> item = id != 0 ? ShopItemPool<Item>::GetItemById(id) : nullptr;
    image->Object().SetActive(item != nullptr);
    if (item)
        image->SetPicture(item->IdString());
}

} // namespace

void BaseKitPage::Describe(Fields& field)
{
    BankLotBase::Describe(field);
    field("lblHeader", lblHeader);
    field("lblTimeRemains", lblTimeRemains);
    field("spriteFromUrl", spriteFromUrl);
    field("lblGoldAward", lblGoldAward);
    field("lblSilverAward", lblSilverAward);
    field("lblVipAward", lblVipAward);
    field("lblPrice", lblPrice);
    field("unitPortrait", unitPortrait);
    field("lblUnitName", lblUnitName);
    field("pictureWithoutUnit", pictureWithoutUnit);
    field("patternImage", patternImage);
    field("decalImage", decalImage);
    field("portraits", portraits);
    field.Method(BIND(ShowDetails));
}

void BaseKitPage::OnWake()
{
    messageBrokerGlobal->Receive<HangarTimerTickMessage>().Subscribe(BIND(Tick));
    messageBrokerGlobal->Receive<OnLanguageChangeMessage>().Subscribe(BIND(OnLanguageChange));
}

void BaseKitPage::OnStart()
{
    // Ticks at once, so that the time does not wait for the first timer message.
    Tick();
}

void BaseKitPage::OnDestroy()
{
    // The model is shared and may outlive the page, so the page takes its handler off before it
    // goes; a later update could otherwise call a destroyed page.
    Unfollow();
}

void BaseKitPage::Unfollow()
{
    if (baseKitModel)
        baseKitModel->OnModelUpdate -= BIND(OnDataUpdated);
}

void BaseKitPage::Initialize(const std::vector<std::any>& parameters)
{
    // Has to come before the pointer is replaced, as the handler is taken off whatever model
    // baseKitModel holds.
    Unfollow();
    // The parameter must hold exactly a shared_ptr<BaseKitModel>; one to a derived or const type
    // counts as no model.
    const auto* given = parameters.empty() ? nullptr : std::any_cast<std::shared_ptr<BaseKitModel>>(&parameters[0]);
    baseKitModel = given ? *given : nullptr;
    if (!baseKitModel)
        return;
    baseKitModel->OnModelUpdate += BIND(OnDataUpdated);
    UpdateElements();
}

void BaseKitPage::UpdateDataModel(const std::shared_ptr<BaseKitModel>& model)
{
    // Compares the pointers, not the item ids as the model's operator== does, so another object
    // for the same kit is ignored.
    if (model == baseKitModel)
        UpdateElements();
}

void BaseKitPage::OnDataUpdated()
{
    UpdateElements();
}

void BaseKitPage::UpdateElements()
{
    // Comes before the model check, so a page without a model still has its time label switched
    // on.
    InfinityCheck();
    if (!baseKitModel)
        return;
    if (lblHeader)
        lblHeader->SetText(baseKitModel->GetCurrentLocalizedTitle());
    if (lblTimeRemains && !baseKitModel->Infinite()) {
        // With the sale ending at 5000 and the time at 4990.7, truncation gives 4990 and 10
        // seconds are left; at 5003 the result is -3, which is shown as 0.
        const auto left =
            baseKitModel->AvailableTo() - static_cast<std::int64_t>(std::trunc(GameData::CorrectedCurrentTimeStamp()));
        UpdateTimeRemainsLabel(Clock::GetTimerString(std::max<std::int64_t>(left, 0)));
    }
    // Awards go before goods, because ShowKitGoods asks ListsMoney which money labels the awards
    // have just switched on.
    UpdateAwards();
    ShowKitGoods();
    if (lblPrice)
        lblPrice->SetText(PriceLocalizationAgent::GetLocalizedString(baseKitModel->ItemId(), *lblPrice));
    if (spriteFromUrl)
        if (const std::string url = baseKitModel->GetCurrentUrlForBackgroundSprite(); !url.empty())
            spriteFromUrl->Download(url);
}

void BaseKitPage::InfinityCheck()
{
    if (lblTimeRemains)
        lblTimeRemains->Object().SetActive(!baseKitModel || !baseKitModel->Infinite());
}

void BaseKitPage::UpdateTimeRemainsLabel(const std::string& time)
{
    if (lblTimeRemains)
        lblTimeRemains->SetText(Localizer::GetText("lblTimeRemains") + " " + time);
}

// Reads the model unchecked: UpdateElements calls it only with a model set, and overrides may
// count on the same.
void BaseKitPage::UpdateAwards()
{
    ShowAmount(lblGoldAward, baseKitModel->Gold());
    ShowAmount(lblSilverAward, baseKitModel->Silver());
    ShowAmount(lblVipAward, baseKitModel->Vip());
}

bool BaseKitPage::ListsMoney() const
{
    // Asks for the label's own flag, not whether it is active in the scene, so the answer holds
    // while the page itself is hidden.
    const auto listed = [](const Ref<Label>& label) { return label && label->Object().IsActiveSelf(); };
    return listed(lblGoldAward) || listed(lblSilverAward) || listed(lblVipAward);
}

void BaseKitPage::ShowKitGoods()
{
    // A kit's own picture shows what it gives; the goods stand in for it only where the kit has none.
    const bool withoutPicture = baseKitModel->GetCurrentUrlForBackgroundSprite().empty();
    // Where the money that the kit also gives is listed, the soldier would cover it: the gift stays.
    const int unitId = withoutPicture && !ListsMoney() ? baseKitModel->UnitId() : 0;
    // Each lookup needs the one before it: unit, holder, slot, then the portrait named after the
    // slot. A gap anywhere leaves the portrait null.
    const std::shared_ptr<VehicleInfo> unit = unitId != 0 ? ShopItemPool<VehicleInfo>::GetItemById(unitId) : nullptr;
    const Ref<HangarVehiclesHolder> holder = HangarVehiclesHolder::Instance();
    const Ref<HangarVehicle> slot = unit && holder ? holder->GetByIdOrDefault(unit->id) : nullptr;
    const std::shared_ptr<Texture> portrait =
        slot ? Resources::Load<Texture>(portraits + "/" + slot->TechnicalName()) : nullptr;
    if (unitPortrait) {
        unitPortrait->Object().SetActive(portrait != nullptr);
        if (portrait)
            unitPortrait->SetTexture(portrait);
    }
    // Also stands in when a portrait was found but the page has no sprite to put it on.
    if (pictureWithoutUnit)
        pictureWithoutUnit->SetActive(!portrait || !unitPortrait);
    // Follows the unit, not the portrait, so a unit without a portrait still gets its name shown.
    if (lblUnitName) {
        lblUnitName->Object().SetActive(unit != nullptr);
        lblUnitName->SetText(unit ? unit->Description() : "");
    }
    // Listed money holds back only the unit: a kit with gold and camouflage 7 but no picture of
    // its own still asks for pattern 7.
    ShowItemPicture<Pattern>(patternImage, withoutPicture ? baseKitModel->CamouflageId() : 0);
    ShowItemPicture<Decal>(decalImage, withoutPicture ? baseKitModel->DecalId() : 0);
}

void BaseKitPage::Tick()
{
    // A page that is not active in the scene skips the countdown, so it does not have an expired
    // kit deleted until it ticks while active.
    if (!baseKitModel || !Object().IsActiveInScene() || baseKitModel->Infinite())
        return;
    const auto left =
        baseKitModel->AvailableTo() - static_cast<std::int64_t>(std::trunc(GameData::CorrectedCurrentTimeStamp()));
    // For a sale ending at 5000, a time of 4999.9 is cut to 4999 and leaves 1, so the kit is still
    // sold; at 5000 it is 0 and the sale is over.
    if (left < 1)
        TimeIsUp();
    UpdateTimeRemainsLabel(Clock::GetTimerString(std::max<std::int64_t>(left, 0)));
}

// Needs a model, which Tick has checked before calling.
void BaseKitPage::TimeIsUp()
{
    // The bank takes the lot away when the manager tells it that the kit is gone.
    if (const Ref<KitsManager> kits = KitsManager::Instance())
        kits->DeleteModel(baseKitModel->ItemId());
}

void BaseKitPage::OnLanguageChange()
{
    // The subscription dates from OnWake, so the message can arrive before Initialize has given
    // the page a model.
    if (baseKitModel && lblHeader)
        lblHeader->SetText(baseKitModel->GetCurrentLocalizedTitle());
}

void BaseKitPage::ShowDetails()
{
    if (!baseKitModel)
        return;
    messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    KitsDetails::Show(baseKitModel);
}
