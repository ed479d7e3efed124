/*
 * Builds the records of the feed and answers for their age and texts, looking the sender up by id
 * at each call, so that a player who is not found yields fallback values.
 */
#include "game/battle_ui/chat/BattleChatPanelItemData.h"

#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleController.h"
#include "game/core/events/EventInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/core/VehicleController.h"

BattleChatPanelItemData BattleChatPanelItemData::OfCommand(const EventInfo_U& command)
{
    const int senderId = command[0].As<int>();
    // The values follow the order of the struct's fields, so the two have to change together. A
    // command has no cause, hence -1.
    return {senderId, command[1].As<int>(), Time::Real(), false, -1, BattleController::FindVehicle(senderId)};
}

BattleChatPanelItemData BattleChatPanelItemData::OfKill(int killerId, int victimId, int shellType)
{
    return {killerId, victimId, Time::Real(), true, shellType, BattleController::FindVehicle(killerId)};
}

bool BattleChatPanelItemData::IsLive() const
{
    // With a life time of 5, a record stamped at 100 is live at 104.9 and no longer at 105.
    return Time::Real() < showingTime + GameData::battleChatPanelItemLiveTime;
}

std::string BattleChatPanelItemData::Country() const
{
    const Ref<VehicleController> sender = BattleController::FindVehicle(photonPlayerId);
    return sender ? Text::Lower(sender->data->country) : "unknown";
}

std::string BattleChatPanelItemData::PlayerNickname() const
{
    const Ref<VehicleController> sender = BattleController::FindVehicle(photonPlayerId);
    return sender ? sender->PlayerName() : " ";
}

std::string BattleChatPanelItemData::Message() const
{
    // Command 3 is looked up as "battleChatCommand_3". This suits commands only, as a kill keeps
    // its victim in messageId.
    return Localizer::GetText(fmt::format("battleChatCommand_{}", messageId));
}
