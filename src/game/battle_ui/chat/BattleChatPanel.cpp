/*
 * Turns battle events into a short feed held in a fixed pool of rows. Commands and kills become
 * records that Add puts at the front of a queue, and the rows are then set up again from it.
 * Events about other windows decide whether the feed as a whole is shown; records are taken in
 * even while it is hidden. The fields have to be described before OnWake, which builds the rows
 * from them.
 */
#include "game/battle_ui/chat/BattleChatPanel.h"

#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/chat/BattleChatPanelItem.h"
#include "game/battle_ui/settings/BattleSettings.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(BattleChatPanel);

void BattleChatPanel::Construct(Ref<IMessageBrokerGlobal> broker)
{
    broker->Receive<MessageBoxChangeVisibilityMessage>().Subscribe(BIND(OnMessageBoxChangeVisibility));
}

void BattleChatPanel::Describe(Fields& field)
{
    InterfaceModuleBase::Describe(field);
    field.Required("itemsParent", itemsParent);
    field.Required("lineTemplate", lineTemplate);
    field("itemsDirection", itemsDirection);
    field("itemHeight", itemHeight);
    field("distanceBetweenItems", distanceBetweenItems);
}

void BattleChatPanel::OnWake()
{
    instance = this;
    InterfaceModuleBase::OnWake();
    Dispatcher::Subscribe(EventId::TankKilledInfo, BIND(OnTankKilledInfo));
    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnTankKilled));
    Dispatcher::Subscribe(EventId::BattleChatCommand, BIND(OnBattleChatCommand));
    Dispatcher::Subscribe(EventId::StatTableHideClick, BIND(OnStatTableHideClick));
    for (const EventId id : {EventId::OnStatTableChangeVisibility, EventId::OnBattleChatCommandsChangeVisibility,
                             EventId::OnBattleSettingsChangeVisibility})
        Dispatcher::Subscribe(id, BIND(OnWindowChangeVisibility));
    CreateRows();
}

void BattleChatPanel::CreateRows()
{
    // With the defaults, (60 + 10) * -1 puts the rows at y = 0, -70, -140 and so on; without
    // itemsDirection they climb by 70 instead.
    const float step = (itemHeight + distanceBetweenItems) * (itemsDirection ? -1.f : 1.f);
    for (int i = 0; i < GameData::battleChatPanelItemsMaxCount; ++i) {
        const Ref<BattleChatPanelItem> row =
            lineTemplate->Object().Copy({.parent = itemsParent})->Get<BattleChatPanelItem>();
        row->Object().SetLocalPosition({0, step * static_cast<float>(i), 0});
        row->SetActive(false);
        rows.push_back(row);
    }
}

// In a kill, int1 is the victim and int2 the killer. The cause comes from OnTankKilledInfo and is
// used only if it names the same victim; otherwise the type is 0.
void BattleChatPanel::OnTankKilled(const EventInfo_II& kill)
{
    for (const int playerId : {lastDamage.int1, kill.int1, kill.int2}) {
        if (playerId == 0 || !BattleController::FindVehicle(playerId))
            return;
    }
    Add(BattleChatPanelItemData::OfKill(kill.int2, kill.int1, lastDamage.int1 == kill.int1 ? lastDamage.int2 : 0));
}

void BattleChatPanel::Add(const BattleChatPanelItemData& record)
{
    if (!BattleController::Instance())
        return;

    itemsData.push_front(record);
    // One record came in, so dropping one is enough to keep the queue no longer than the rows.
    if (itemsData.size() > rows.size())
        itemsData.pop_back();

    // A new record moves the others on by one row, so each row is worked out afresh. An expired
    // record keeps its place in the queue, but its row is hidden.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < itemsData.size() && itemsData[i].IsLive())
            rows[i]->Setup(itemsData[i]);
        else
            rows[i]->SetActive(false);
    }
}

void BattleChatPanel::OnWindowChangeVisibility(const EventInfo_B& visible)
{
    // The commands close because the settings have opened, and say so last.
    SetActive(!visible.bool1 && !BattleSettings::OnScreen());
}

void BattleChatPanel::OnMessageBoxChangeVisibility(const MessageBoxChangeVisibilityMessage& message)
{
    SetActive(!message.isActive);
}

void BattleChatPanel::OnStatTableHideClick()
{
    // The same condition as in OnUpdate, which would otherwise hide the feed again.
    SetActive(StatTable::IsHideRight());
}

void BattleChatPanel::OnUpdate()
{
    // Checked on every update because another handler, such as the one for message boxes, may show
    // the feed while the table is up.
    if (IsActive() && StatTable::OnScreen() && !StatTable::IsHideRight())
        Hide();
}
