/*
 * Declares the quick command panel and the component that gives a button its command. The
 * command's number is what travels between players, and the voice table turns it into a sound key.
 * Opening, clicking and the chat button are exposed as methods that the interface can bind to.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "game/battle_ui/modules/InterfaceModuleBase.h"
#include "game/media/voice/VoiceEventKey.h"

#include <vector>

class IMessageBrokerGlobal;
struct BattleEvent;
struct MessageBoxChangeVisibilityMessage;

namespace engine {
class Touchable;
} // namespace engine

/// The panel of the quick commands that a player sends to the other humans of his side.
class BattleChatCommands : public InterfaceModuleBase {
public:
    // The numbers of these entries are sent to peers, so a changed order would alter the meaning
    // of a command between differing builds.
    NAMED_ENUM(Id, Attack, Affirmative, HelpMe, NotInterfere, Negative, Thanks);

    static Ref<BattleChatCommands> Instance() { return instance; }
    // False as well when no panel has woken yet.
    static bool OnScreen() { return instance && instance->IsActive(); }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    bool CanSend() const;
    // Sends without asking CanSend, and starts the interval anew.
    void SendChatMessage(int senderId, int commandId);
    /// The player is among them.
    static std::vector<int> GetReceiversList();

    void OpenChatCommands();
    void OnCommandClick(const Ref<Touchable>& button);
    void OnBattleChatBtnPressed();

    // Doubles as the list of known commands: an Id without an entry here is cancelled on arrival.
    static inline const OrderedMap<Id, VoiceEventKey> chatVoiceDict = {
        {Id::Attack, VoiceEventKey::ChatAttack},     {Id::Affirmative, VoiceEventKey::ChatAffirmative},
        {Id::HelpMe, VoiceEventKey::ChatHelpMe},     {Id::NotInterfere, VoiceEventKey::ChatNotInterfere},
        {Id::Negative, VoiceEventKey::ChatNegative}, {Id::Thanks, VoiceEventKey::ChatThanks},
    };

private:
    void OnWake() override;
    void AfterStateChange() override;
    void DropIfForged(const BattleEvent& event);
    void OnWindowChangeVisibility(const EventInfo_B& visible);
    void OnMessageBoxChangeVisibility(const MessageBoxChangeVisibilityMessage& message);

    // Set in OnWake; a panel that wakes later takes the place of the earlier one.
    static inline Ref<BattleChatCommands> instance;

    Ref<IMessageBrokerGlobal> broker;
    // In the clock of Time::Real, the one CanSend compares with.
    double lastCommandSendTime = 0;
};

/// Tells which command a button sends.
class BattleChatCommandItem : public Component {
public:
    void Describe(Fields& field) override;

    // A button whose field is not set sends Attack.
    BattleChatCommands::Id id = BattleChatCommands::Id::Attack;
};
