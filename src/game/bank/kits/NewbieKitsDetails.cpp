/*
 * Fills the details windows of the newbie kits from the model given to Show. Show keeps the model
 * and calls the virtual SetupKitsWindows, and a change of language runs the same step again for
 * the kept model. The derived windows first let the base class write the prices and then fill
 * their own lines. These steps use the model without a check, because both callers have made sure
 * that there is one.
 */
#include "game/bank/kits/NewbieKitsDetails.h"

#include "engine/base/Numbers.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/bank/iap/IapManager.h"
#include "game/bank/kits/NewbieKitModel.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/prices/PriceLocalizationAgent.h"

REGISTER_COMPONENT(GoldKitDetails);
REGISTER_COMPONENT(VipKitDetails);
REGISTER_COMPONENT(VehicleKitDetails);

namespace {

// A line is the label's parent object, so switching it also affects whatever else stands under
// that parent.
Ref<SceneObject> LineOf(const Ref<Label>& label)
{
    return label ? label->Object().Parent() : nullptr;
}

void SetLineActive(const Ref<Label>& label, bool active)
{
    if (const Ref<SceneObject> line = LineOf(label))
        line->SetActive(active);
}

void SetText(const Ref<Label>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

/// The bonuses and picture of a camouflage or weapon of the kit; a catalogue without it leaves the line as it was.
template <class Item>
void ShowItemLine(const Ref<Label>& stats, const Ref<Sprite>& image, int id, std::string_view error)
{
    // The template argument picks the catalogue, so an id has a meaning only together with its
    // item type.
    const std::shared_ptr<Item> item = ShopItemPool<Item>::GetItemById(id);
    if (!item) {
        Log::Error(error);
        return;
    }
    SetText(stats, item->GetBonusesText());
    if (image)
        image->SetPicture(item->IdString());
}

} // namespace

void NewbieKitsDetails::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void NewbieKitsDetails::Describe(Fields& field)
{
    field("_kitPriceLabels", _kitPriceLabels);
    field("_lblDescription", _lblDescription);
}

void NewbieKitsDetails::OnWake()
{
    // The broker is used here, so Construct has to run before the component wakes.
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(OnLanguageChange));
}

void NewbieKitsDetails::OnLanguageChange()
{
    if (_newbieKitModel)
        SetupKitsWindows();
}

void NewbieKitsDetails::Show(std::shared_ptr<NewbieKitModel> model)
{
    // A null model is kept too; the texts then stay as they are, also on a change of language.
    _newbieKitModel = std::move(model);
    if (_newbieKitModel)
        SetupKitsWindows();
}

void NewbieKitsDetails::SetupKitsWindows()
{
    // Before the store is ready the labels keep what they show.
    if (IapManager::IsInitialized())
        UpdatePriceLabels();
}

void NewbieKitsDetails::UpdatePriceLabels()
{
    const std::string& itemId = _newbieKitModel->ItemId();
    // The first label stands for all: the price is made for it once and copied to the others.
    // Without a first label none of them changes, while a missing later one is merely skipped.
    if (!_kitPriceLabels.empty() && _kitPriceLabels.front()) {
        const std::string price = PriceLocalizationAgent::GetLocalizedString(itemId, *_kitPriceLabels.front());
        for (const Ref<Label>& label : _kitPriceLabels)
            SetText(label, price);
    }
    // The description gets a price string of its own, made for its own label and passed as the
    // argument of the text that the derived class names.
    if (_lblDescription)
        _lblDescription->SetText(
            Localizer::GetText(LocalizeKey(), PriceLocalizationAgent::GetLocalizedString(itemId, *_lblDescription)));
}

void GoldKitDetails::Describe(Fields& field)
{
    // Without this call the price labels and the description would not be bound for the gold
    // window.
    NewbieKitsDetails::Describe(field);
    field("_lblGoldKitFullAwardAmount", _lblGoldKitFullAwardAmount);
    field("_lblDescriptionGoldOfferDetails1", _lblDescriptionGoldOfferDetails1);
    field("_lblDescriptionGoldOfferDetails2", _lblDescriptionGoldOfferDetails2);
}

void GoldKitDetails::SetupKitsWindows()
{
    NewbieKitsDetails::SetupKitsWindows();
    SetText(_lblGoldKitFullAwardAmount, MiscTools::GetCultureSpecificFormatOfNumber(_newbieKitModel->displayedAmount));
    // The first line states the fixed amount of the constant, whatever the profile says; the
    // second follows the daily reward read for this kit.
    SetText(_lblDescriptionGoldOfferDetails1, Localizer::GetText("lblOneTimeOfferGoldSubscriptionDetails_1",
                                                                 NewbieKitModel::GOLD_KIT_INAPP_CURRENCY_VAL));
    SetText(_lblDescriptionGoldOfferDetails2,
            Localizer::GetText("lblOneTimeOfferGoldSubscriptionDetails_2", _newbieKitModel->dailyReward));
}

int VipKitDetails::Percentage(float rate)
{
    // The rate is a multiplier, so 1.5 gives 50 and 1 gives 0. Rounding matters: 1.15 in single
    // precision comes out just below 15, and cutting it off would show 14.
    const float percent = (rate - 1.0f) * 100.0f;
    return RoundToInt(percent);
}

void VipKitDetails::Describe(Fields& field)
{
    NewbieKitsDetails::Describe(field);
    field("_lblDescriptionVipOfferDetails1", _lblDescriptionVipOfferDetails1);
    field("_lblDescriptionVipOfferDetails2", _lblDescriptionVipOfferDetails2);
}

void VipKitDetails::SetupKitsWindows()
{
    NewbieKitsDetails::SetupKitsWindows();
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    // The prices are already written at this point, so without a profile only the two VIP lines
    // keep their old text.
    if (!profile)
        return;
    SetText(_lblDescriptionVipOfferDetails1, Localizer::GetText("lblFeaturesVip1", Percentage(profile->VipExpRate())));
    SetText(_lblDescriptionVipOfferDetails2,
            Localizer::GetText("lblFeaturesVip2", Percentage(profile->VipSilverRate())));
}

void VehicleKitDetails::Describe(Fields& field)
{
    NewbieKitsDetails::Describe(field);
    field("_vehicleName", _vehicleName);
    field("_kitPatternStats", _kitPatternStats);
    field("_kitPatternImage", _kitPatternImage);
    field("_kitDecalStats", _kitDecalStats);
    field("_kitDecalImage", _kitDecalImage);
    field("_lblDescription1", _lblDescription1);
}

void VehicleKitDetails::SetupKitsWindows()
{
    NewbieKitsDetails::SetupKitsWindows();
    // Without content the three lines stay as they are, neither hidden nor filled.
    if (!_newbieKitModel->HasContent())
        return;
    ShowUnitLine();
    ShowPatternLine();
    ShowDecalLine();
}

void VehicleKitDetails::ShowUnitLine()
{
    const int* unitId = _newbieKitModel->content.Find(Content::Vehicle);
    // Set in both directions, so a line hidden for an earlier content comes back when the unit is
    // there again.
    SetLineActive(_vehicleName, unitId != nullptr);
    if (!unitId)
        return;
    const std::shared_ptr<VehicleInfo> unit = ShopItemPool<VehicleInfo>::GetItemById(*unitId);
    // A unit that the catalogue lacks empties the name, unlike the camouflage and weapon lines,
    // which keep their old text.
    SetText(_vehicleName, unit ? unit->Description() : std::string());
}

void VehicleKitDetails::ShowPatternLine()
{
    const int* id = _newbieKitModel->content.Find(Content::Pattern);
    SetLineActive(_kitPatternStats, id != nullptr);
    if (id)
        ShowItemLine<Pattern>(_kitPatternStats, _kitPatternImage, *id, "Can't show vehicle_kit's camo!");
}

void VehicleKitDetails::ShowDecalLine()
{
    const int* id = _newbieKitModel->content.Find(Content::Decal);
    // The test is for the entry and not for its number, so a stored id of 0 still shows the line.
    SetLineActive(_kitDecalStats, id != nullptr);
    if (id)
        ShowItemLine<Decal>(_kitDecalStats, _kitDecalImage, *id, "Can't show vehicle_kit's decal!");
}
