/*
 * Runs the panel of quick chat commands, from the click to the event that goes out to each
 * receiver. An arriving command passes DropIfForged before the other subscribers get it. The panel
 * hides after a click and whenever another window opens, and it reports its own changes of
 * visibility.
 */
#include "game/battle_ui/chat/BattleChatCommands.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Touchable.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(BattleChatCommands);
REGISTER_COMPONENT(BattleChatCommandItem);

namespace {

using Sound = PlaySoundMessage::ButtonSounds;

constexpr int BEFORE_ALL_RECEIVERS = 0;

} // namespace

void BattleChatCommandItem::Describe(Fields& field)
{
    field("id", id);
}

void BattleChatCommands::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
    broker->Receive<MessageBoxChangeVisibilityMessage>().Subscribe(BIND(OnMessageBoxChangeVisibility));
}

void BattleChatCommands::Describe(Fields& field)
{
    InterfaceModuleBase::Describe(field);
    field.Method(BIND(OpenChatCommands));
    field.Method(BIND(OnCommandClick));
    field.Method(BIND(OnBattleChatBtnPressed));
}

void BattleChatCommands::OnWake()
{
    instance = this;
    InterfaceModuleBase::OnWake();
    // The check needs the first priority, as a cancelled event is kept only from the priorities
    // that follow.
    Dispatcher::Subscribe(EventId::BattleChatCommand, BIND(DropIfForged), BEFORE_ALL_RECEIVERS);
    for (const EventId id : {EventId::OnStatTableChangeVisibility, EventId::OnNotifierChangeVisibility,
                             EventId::OnBattleSettingsChangeVisibility})
        Dispatcher::Subscribe(id, BIND(OnWindowChangeVisibility));
}

/// A peer may speak only for himself, and only the known commands.
void BattleChatCommands::DropIfForged(const BattleEvent& event)
{
    const EventInfo_U& command = event;
    // The order matters: length and types are tested before the values are read, so a malformed
    // event is cancelled and not misread. An event from sender 7 that names player 9 is cancelled
    // too.
    const bool isSound = command.Length() == 2 && command[0].Is<int>() && command[1].Is<int>() &&
                         command[0].As<int>() == event.sender &&
                         chatVoiceDict.Contains(static_cast<Id>(command[1].As<int>()));
    if (!isSound)
        command.CancelForNextPriority();
}

bool BattleChatCommands::CanSend() const
{
    // Strictly later: with an interval of 5 and a command sent at 100, the answer is still no at
    // 105.
    return Time::Real() > lastCommandSendTime + GameData::battleChatMessageSendInterval;
}

void BattleChatCommands::OpenChatCommands()
{
    broker->Publish(PlaySoundMessage{Sound::Common});
    // The sound plays in either case, but the panel opens only after the interval and once the
    // tutorial is completed.
    if (CanSend() && ProfileInfo::Instance()->IsBattleTutorialCompleted())
        Toggle();
}

void BattleChatCommands::OnCommandClick(const Ref<Touchable>& button)
{
    broker->Publish(PlaySoundMessage{Sound::CheckBox});
    // Without a unit nothing is sent, though the panel still hides. GetReceiversList reads the
    // team of the player's unit in team mode and relies on this check. The button's object must
    // carry a BattleChatCommandItem.
    if (BattleController::MyVehicle())
        SendChatMessage(BattleController::MyPlayerId(), EnumNumber(button->Object().Get<BattleChatCommandItem>()->id));
    Hide();
}

void BattleChatCommands::OnBattleChatBtnPressed()
{
    broker->Publish(PlaySoundMessage{Sound::Common});
    Dispatcher::Send(EventId::BattleBtnPressed);
}

void BattleChatCommands::SendChatMessage(int senderId, int commandId)
{
    // Noted once for the whole command, however many receivers it has.
    lastCommandSendTime = Time::Real();
    // The player's own id is in the list, so he gets his command by the same event as the others.
    for (const int receiver : GetReceiversList())
        Dispatcher::Send(EventId::BattleChatCommand, EventInfo_U({senderId, commandId}), EventTargetType::ToSpecific,
                         receiver);
}

std::vector<int> BattleChatCommands::GetReceiversList()
{
    const bool onlyOwnTeam = BattleController::Instance()->IsTeamMode();
    std::vector<int> receivers;
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        // Empty entries and bots are left out. In team mode, a player of team 1 reaches the humans
        // of team 1 but not those of team 2; otherwise every human is reached.
        if (unit && !unit->IsBot() && (!onlyOwnTeam || unit->TeamId() == BattleController::MyVehicle()->TeamId()))
            receivers.push_back(playerId);
    }
    return receivers;
}

void BattleChatCommands::AfterStateChange()
{
    Dispatcher::Send(EventId::OnBattleChatCommandsChangeVisibility, EventInfo_B(IsActive()));
}

void BattleChatCommands::OnWindowChangeVisibility(const EventInfo_B& visible)
{
    // Only an opening window hides the panel, and its closing doesn't bring the panel back.
    if (visible.bool1 && IsActive())
        Hide();
}

void BattleChatCommands::OnMessageBoxChangeVisibility(const MessageBoxChangeVisibilityMessage& message)
{
    // Wrapped as an event, so message boxes follow the same rule as the other windows.
    OnWindowChangeVisibility(EventInfo_B(message.isActive));
}
