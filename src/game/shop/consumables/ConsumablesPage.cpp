/*
 * Builds the list of consumables once the hangar is ready, puts the stored choice back into the
 * battle slots, sends purchases to the server and starts the battle. OnWake only prepares the page
 * and loads the inventory; the rows come later, when AfterHangarInitMessage runs BuildList. The
 * stored choice is restored once, as soon as the page is shown and the rows exist, whichever
 * happens last. Two flags keep these steps from running twice, and a third lets only one purchase
 * wait for its answer.
 */
#include "game/shop/consumables/ConsumablesPage.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/realtime/Realtime.h"
#include "engine/widgets/ScreenAnchor.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Touchable.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/camera/HangarCameraController.h"
#include "game/hangar/maps/MapFramesCreator.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/shop/consumables/ConsumableInventory.h"
#include "game/shop/consumables/ConsumableItem.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/elements/StateEventSender.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"
#include "game/ui/scrolling/ScrollableItemsBehaviour.h"
#include "game/ui/scrolling/SimpleItemsPanel.h"
#include "game/units/consumables/ConsumableInfo.h"

#include <algorithm>

REGISTER_COMPONENT(ConsumablesPage);

void ConsumablesPage::Describe(Fields& field)
{
    InterfaceModuleBase::Describe(field);
    field("tabs", tabs);
    field("pages", pages);
    field.Required("consumableItemsPanel", consumableItemsPanel);
    field("consumableKitsPanel", consumableKitsPanel);
    field.Required("inventoryPanel", inventoryPanel);
    field.Method(BIND(OnClick));
    field.Method(BIND(OnTabChanged));
}

void ConsumablesPage::OnWake()
{
    InterfaceModuleBase::OnWake();
    instance = this;
    messageBrokerGlobal->Receive<AfterHangarInitMessage>().Subscribe(BIND(BuildList));
    for (const Ref<ScreenAnchor>& anchor : wrapper->Object().GetAllInChildren<ScreenAnchor>(Search::IncludeInactive))
        anchor->SetCamera(GameData::CurSceneGuiCamera());
    ConsumableInventory::LoadInventory();
}

void ConsumablesPage::BuildList()
{
    // The flag is set on the first call, so a repeated hangar message adds no second set of rows.
    if (std::exchange(isListBuilt, true))
        return;

    if (const auto camera = HangarCameraController::Instance())
        camera->AddNonRotationWindow(PAGE_NAME);

    for (const auto& [id, info] : GameData::consumableInfos) {
        // A hidden consumable still gets a row while the player owns some, so that he can take it
        // into battle.
        if (info->IsHidden() && ConsumableInventory::OwnedCount(id) == 0)
            continue;
        const Ref<ConsumableItem> row = consumableItemsPanel->CreateItem<ConsumableItem>();
        row->Subscriber();
        row->Initialize({id});
    }
    consumableItemsPanel->GetScrollableItemsBehaviour()->UpdateContentLength();
    // The page may have been shown before the rows existed, and that notification restored
    // nothing. Repeating it by hand with the current state makes up for it.
    OnWrapperStateChanged(wrapper, wrapper->Object().IsActiveInScene());
}

// The order of the conditions matters: isAutoSetExecuted is set only when the page is shown and
// the list is built, so a call that comes too early does not use up the single restore.
void ConsumablesPage::OnWrapperStateChanged(const Ref<StateEventSender>&, bool shown)
{
    // The pager shows the page for a frame before the rows exist.
    if (shown && isListBuilt && !std::exchange(isAutoSetExecuted, true))
        RestoreCheckBoxes();
}

void ConsumablesPage::RestoreCheckBoxes() const
{
    // Slots are filled in ascending order, each with the row whose id was stored for it. A
    // consumable that has run out since then has a count of 0, and its slot is not filled.
    for (int slot = 0; slot < ConsumableInventory::CAPACITY; ++slot) {
        const int id = ConsumableInventory::StoredId(slot);
        for (const Ref<ScrollableItem>& item : consumableItemsPanel->scrollableItems) {
            const Ref<ConsumableItem> row = item->Object().Get<ConsumableItem>();
            if (row->ConsumableId() == id && row->Count() > 0)
                row->AddToInventoryPosition(slot);
        }
    }
}

void ConsumablesPage::BuyConsumable(int consumableId, Delegate<> beforeRequest, Delegate<> afterResult)
{
    // The flag belongs to the page, not to a row, so a tap on another consumable is also dropped
    // while an answer is pending.
    if (isWaitingServerAnswer)
        return;

    const Price price = GameData::consumableInfos.At(consumableId)->Price().ToPrice();
    if (!profileInfo->CanBuy(price)) {
        // Without enough money the player goes to the bank tab of the currency that the price is
        // in, and neither callback runs.
        HangarController::Instance()->GoToBank(Bank::CurrencyToTab(price.currency), true, false);
        return;
    }

    isWaitingServerAnswer = true;
    beforeRequest();
    Http::SendForResult("/shop/buyConsumable", {{"consumableId", consumableId}},
                        {this, [this, consumableId, afterResult](bool success, const Http::Response& answer) {
                             // Cleared before the callback, so afterResult may itself start the
                             // next purchase. The callback also runs before
                             // ConsumableBoughtMessage goes out.
                             isWaitingServerAnswer = false;
                             afterResult();
                             if (success)
                                 messageBrokerGlobal->Publish(ConsumableBoughtMessage{consumableId});
                             else
                                 Log::Error("Не смог купить расходку. " + answer.error, true);
                         }});
}

void ConsumablesPage::OnTabChanged()
{
    // Pages and tabs are matched by index, so both must be in the same order. With no pages bound
    // the loop never touches tabs, which is optional too.
    for (int index = 0; index < CountOf(pages); ++index)
        pages[index]->SetActive(index == tabs->SelectedIndex());
}

void ConsumablesPage::OnClick(const Ref<Touchable>& button)
{
    if (button->Object().Name() != "btnToBattle")
        return;

    // A player outside a squad skips these checks. In a squad only the captain goes on, and only
    // from inside a room with all players ready; lacking the room, the tap is ignored without a
    // message.
    if (SquadFacade::InSquad()) {
        if (!SquadFacade::IsCaptain()) {
            if (!CorvaneSplashScreen::IsShowed())
                MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("squadBlockStartButtonMessage"));
            return;
        }
        if (!Realtime::InRoom())
            return;
        if (!SquadFacade::IsAllPlayersReady())
            return MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("squadNotReadyToBattle"));
    }

    const auto chosen = static_cast<GameManager::MapId>(profileInfo->lastMapId);
    HangarController::Instance()->EnterBattle(MapFramesCreator::GetMapForBattle(chosen));
}
