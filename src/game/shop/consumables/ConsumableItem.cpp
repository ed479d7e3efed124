/*
 * Drives one row of the consumables page: it shows a consumable, buys it, and moves it into or out
 * of the battle slots. The check box stands for being in a slot, so the code here that changes the
 * slots sets the box as well. A click on the row, a removal message from a slot and an answered
 * purchase all lead to `Add` or `Remove` of the slot panel, which is reached through the page and
 * so needs the page to exist.
 */
#include "game/shop/consumables/ConsumableItem.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/shop/consumables/ConsumableInventory.h"
#include "game/shop/consumables/ConsumableInventoryItem.h"
#include "game/shop/consumables/ConsumablesPage.h"
#include "game/startup/GameData.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/prices/PriceRenderer.h"
#include "game/units/consumables/ConsumableInfo.h"

#include <algorithm>

REGISTER_COMPONENT(ConsumableItem);

namespace {

// The ids whose rows get a red border in `UpdateComponents`.
constexpr int ATTACK_CONSUMABLES[] = {1, 4, 5, 6, 9};

ConsumableInventory& Slots()
{
    return *ConsumablesPage::Instance()->InventoryPanel();
}

} // namespace

void ConsumableItem::Describe(Fields& field)
{
    ConsumableRow::Describe(field);
    field.Required("checkBox_ForBattle", checkBoxForBattle);
    field("borderSprite", borderSprite);
    field.Method(BIND(OnClick));
    field.Method(BIND(OnItemClick));
}

void ConsumableItem::Initialize(const std::vector<std::any>& parameters)
{
    // Set before anything else, since `Info` and `UpdateComponents` look the consumable up by it.
    // The cast throws unless the parameter holds exactly an `int`.
    consumableId = std::any_cast<int>(parameters.at(0));
    Object().SetName(fmt::format("Consumable_{}", consumableId));
    UpdateComponents();
    btnBuy->SetActivated(!Info().IsHidden());
    checkBoxForBattle->SetOn(false);
}

void ConsumableItem::Subscriber()
{
    messageBrokerGlobal->Receive<MapSelectionAppearedMessage>().Subscribe(BIND(UpdateComponents));
    messageBrokerGlobal->Receive<OnLanguageChangeMessage>().Subscribe(BIND(UpdateComponents));
    messageBrokerGlobal->Receive<RemoveConsumableMessage>().Subscribe(BIND(OnRemoveConsumable));
}

const ConsumableInfo& ConsumableItem::Info() const
{
    return *GameData::consumableInfos.At(consumableId);
}

int ConsumableItem::Count() const
{
    return ConsumableInventory::OwnedCount(consumableId);
}

void ConsumableItem::UpdateComponents()
{
    const ConsumableInfo& info = Info();
    lblCount->SetText(std::to_string(Count()));
    lblDescription->SetText(info.LocalizedDescription());
    if (std::ranges::count(ATTACK_CONSUMABLES, consumableId) > 0)
        for (const Ref<Sprite>& border : borderSprite)
            border->SetPicture("bg_red");
    setPriceScript->SetPrice(info.Price().ToPrice());
    for (const Ref<Sprite>& sprite : sprites)
        sprite->SetPicture(info.icon);
    if (lblLotSize)
        lblLotSize->SetText(Format("{0} {1}", info.countToBuy, Localizer::GetText("pieces")));

    // The map remembers the last slot used, which may hold another consumable by now. That does no
    // harm, because `UpdateSlot` draws the id that the slot itself holds. The value -1 means that
    // no slot was recorded.
    const int slot = ConsumableInventory::battleConsumablesSlotsIds.GetOr(consumableId, -1);
    // The row can be updated before the slot panel has woken, and then there is no widget to
    // redraw.
    if (ConsumableInventory::Instance() && slot >= 0)
        ItemAt(ConsumableInventory::InventoryItems(), slot)->UpdateSlot();
}

void ConsumableItem::OnItemClick()
{
    if (Count() == 0)
        return;

    // The box decides the direction, so it must agree with the slots: if it were off for a
    // consumable in a slot, this would try to add instead of remove.
    if (checkBoxForBattle->IsOn()) {
        Slots().Remove(consumableId);
        checkBoxForBattle->SetOn(false);
    } else {
        AddToInventoryPosition(0);
    }
}

void ConsumableItem::OnRemoveConsumable(const RemoveConsumableMessage& message)
{
    // Every subscribed row receives the message, and the one with this id treats it as a click on
    // itself. Its box is on while it is in a slot, so the click removes it and clears the box.
    if (message.consumableId == consumableId)
        OnItemClick();
}

void ConsumableItem::AddToInventoryPosition(int slot)
{
    // The result of `Add` sets the box: on if the consumable is in a slot afterwards, off if no
    // slot was free from `slot` on. A number outside 0 to 2 changes nothing.
    if (slot >= 0 && slot < ConsumableInventory::CAPACITY)
        checkBoxForBattle->SetOn(Slots().Add(consumableId, slot));
}

void ConsumableItem::AddConsumablesToEmpty()
{
    // With no empty slot or no piece owned, the box is left as it is.
    if (ConsumableInventory::HasEmptyCell() && Count() != 0)
        AddToInventoryPosition(0);
}

void ConsumableItem::OnClick(const Ref<Touchable>& button)
{
    // The button is recognised by its object's name, so renaming it in the scene would stop
    // purchases.
    if (button->Object().Name() != "btnBuy")
        return;

    // Only a visible consumable that the VIP status does not enable goes on to the VIP shop below.
    if (Info().IsEnabledByVipStatus() || Info().IsHidden()) {
        ConsumablesPage::Instance()->BuyConsumable(consumableId, BIND(OnPurchaseSent), BIND(OnPurchaseAnswered));
        return;
    }

    messageBrokerGlobal->Publish(VipConsumableClickedMessage{consumableId});
    // The callback handed over makes the consumables page active again when it is run.
    HangarController::Instance()->NavigateToVipShop(
        true, {this, [] { GUIPager::SetActivePage(ConsumablesPage::PAGE_NAME); }}, nullptr);
}

void ConsumableItem::OnPurchaseSent()
{
    // Stays deactivated until `OnPurchaseAnswered` turns it on again.
    btnBuy->SetActivated(false);
}

void ConsumableItem::OnPurchaseAnswered()
{
    btnBuy->SetActivated(true);
    // Refreshes the slot's count for a consumable that is already in one: `Add` returns early for
    // it and redraws nothing.
    UpdateComponents();
    // The count is read anew here, so if the player still owns none, no slot is filled.
    AddConsumablesToEmpty();
    messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::BuyingConsumables});
}
