/*
 * Declares the link between event sources and the manager that speaks. Handlers that take an
 * event's data stand apart from the `Announce` helpers, which pair an event id or a message type
 * with one key. `Construct` supplies the global broker, and `PlayModuleDelivered` lets outside
 * code request one announcement directly.
 */
#pragma once

#include "game/Engine.h"
#include "game/media/voice/VoiceEventKey.h"

class IMessageBrokerGlobal;
class VoiceManager;
// An opaque declaration has `int` as its underlying type, and the full definition has to match it.
enum class EventId;
struct EventInfo_II;
struct EventInfo_IIB;
struct EventInfo_III;
struct EventInfo_IIIIV;
struct EventInfo_U;
struct VoiceRequiredMessage;

/// Turns the battle's events and the application's messages into announcements of its object's `VoiceManager`.
class VoiceDispatcher : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = std::move(globalBroker); }
    void PlayModuleDelivered() { Play(VoiceEventKey::ModuleDelivered); }

private:
    void OnWake() override;
    void ListenToBattle();
    void ListenToMessages();

    void Announce(EventId id, VoiceEventKey key);
    void AnnounceIfSet(EventId id, VoiceEventKey key);
    void AnnounceIfMine(EventId id, VoiceEventKey key);
    // `Message` appears in no parameter, so a caller must name it explicitly:
    // `Announce<SomeMessage>(key)`.
    template <class Message>
    void Announce(VoiceEventKey key);

    void OnShellHit(const EventInfo_IIIIV& hit);
    void OnItemTaken(const EventInfo_III& item);
    void OnTargetAimed(const EventInfo_IIB& aiming);
    void OnTankTakesDamage(const EventInfo_U& damage);
    void OnTankKilled(const EventInfo_II& kill);
    void OnBattleChatCommand(const EventInfo_U& command);
    void OnModuleReceived();
    void OnVoiceRequired(const VoiceRequiredMessage& message);
    void Play(VoiceEventKey key) const;

    Ref<VoiceManager> voiceManager;
    Ref<IMessageBrokerGlobal> broker;
};
