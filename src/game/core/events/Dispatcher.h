#pragma once

#include "game/Engine.h"
#include "game/core/events/EventId.h"
#include "game/core/events/EventInfo.h"

#include <typeinfo>
#include <vector>

namespace engine {
struct RealtimeEvent;
}

NAMED_ENUM(EventTargetType, ToNoone, Local, ToAll, ToOthers, ToSpecific, ToMaster);

/// An event as its handlers get it. It converts to its payload, so a handler takes whichever it needs:
/// `OnTankKilled(const EventInfo_II& kill)`, `OnChat(const BattleEvent& event)`, or nothing.
struct BattleEvent {
    /// Throws if the payload is missing or of another class.
    template <std::derived_from<EventInfo> Payload>
    const Payload& As() const
    {
        // Most handlers take the payload's own class, which is found without walking the classes.
        if (info && typeid(*info) == typeid(Payload))
            return static_cast<const Payload&>(*info);
        const auto* payload = dynamic_cast<const Payload*>(info);
        if (!payload)
            ThrowWrongPayload(typeid(Payload));
        return *payload;
    }

    template <std::derived_from<EventInfo> Payload>
    operator const Payload&() const
    {
        return As<Payload>();
    }

    [[noreturn]] void ThrowWrongPayload(const std::type_info& expected) const;

    EventId id;
    const EventInfo* info; ///< Null for a local event without a payload.
    int sender;            ///< The actor who raised it; for a local event the own one.
};

/// The battle's event bus: it delivers events to this client's handlers by priority, and to the room's other clients.
class Dispatcher : public Component {
public:
    using EventSubscribeHandler = Delegate<const BattleEvent&>;

    static constexpr int PRIORITY_COUNT = 5;
    static constexpr int NORMAL_PRIORITY = 3;
    static constexpr std::uint8_t DISPATCHER_EVENT_CODE = 1;

    /// The envelope in which an event travels.
    struct PhotonEventAdapter {
        static constexpr std::uint8_t TYPE_CODE = 65;

        static WireBytes SerializeAdapter(const PhotonEventAdapter& envelope);

        /// Null for an id without a payload class; throws `WireError` for bytes that do not fit the class.
        static std::shared_ptr<PhotonEventAdapter> DeserializeAdapter(const WireBytes& bytes);

        int eventId = 0;
        std::shared_ptr<const EventInfo> eventInfo;
    };

    /// Lower priorities run first. A handler that is added during a delivery gets it too, if its turn is still to come.
    /// A receiver that is destroyed needs no unsubscription.
    static void Subscribe(EventId id, EventSubscribeHandler handler, int order = NORMAL_PRIORITY);

    /// Removes the first match from each priority.
    static void Unsubscribe(EventId id, const EventSubscribeHandler& handler);

    /// `specificId` is the receiving actor of `ToSpecific`.
    static void Send(EventId id, const EventInfo& info = EventInfo_SimpleEvent(),
                     EventTargetType target = EventTargetType::Local, int specificId = 0);
    static void SendLocalEvent(EventId id, const EventInfo* info);

    /// How many events this client, as the master, has sent through the relay to whoever holds the role when they get
    /// there. He does so while he hands the role over, and if the relay turns the heir down, they come back to him.
    static int PassedOnToMaster() { return passedOnToMaster; }

    void Describe(Fields& field) override;

private:
    void OnWake() override;

    static void OnPhotonEvent(const RealtimeEvent& event);
    static void SendToOthers(EventId id, const EventInfo& info);
    static void SendToActor(EventId id, const EventInfo& info, int actor);
    static void Deliver(const BattleEvent& event);
    static bool IsTraced(EventId id);

    static inline Ref<Dispatcher> instance;
    static inline int passedOnToMaster = 0;

    bool showEventSent = false;
    std::vector<EventId> eventsToLog;
};
