#include "game/core/events/Dispatcher.h"

#include "engine/base/ScopeExit.h"
#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/realtime/Realtime.h"
#include "game/core/events/PayloadBytes.h"
#include "game/core/logging/DT.h"
#include "game/startup/GameData.h"

#include <algorithm>
#include <unordered_map>

REGISTER_COMPONENT(Dispatcher);

namespace {

bool IsCancelled(const BattleEvent& event)
{
    return event.info && event.info->Cancelled();
}

/// One priority's subscribers to one event. A delivery walks the list by index, without a copy, and a walk of the same
/// list may begin inside it when a handler sends that event again. So while any walk is under way an unsubscription
/// leaves an empty slot where it stood, and the slots go when the last walk ends: every index holds, and each handler
/// that was there when a walk began is called once, unless it was removed before its turn.
struct HandlerList {
    void Add(Dispatcher::EventSubscribeHandler handler)
    {
        // A receiver that is destroyed leaves its entry behind; entries go only while no walk counts on their places.
        if (walks == 0)
            std::erase_if(entries, [](const Dispatcher::EventSubscribeHandler& entry) { return !entry; });
        entries.push_back(std::move(handler));
    }

    void Remove(const Dispatcher::EventSubscribeHandler& handler)
    {
        const auto found = std::ranges::find(entries, handler);
        if (found == entries.end())
            return;
        if (walks == 0) {
            entries.erase(found);
            return;
        }
        *found = nullptr;
        hasGaps = true;
    }

    void Clear()
    {
        if (walks == 0)
            return entries.clear();
        std::ranges::fill(entries, nullptr);
        hasGaps = true;
    }

    /// Tells whether the event goes on. Handlers added to this list during the walk are called too, after the others.
    bool Walk(const BattleEvent& event)
    {
        if (entries.empty())
            return true;
        ++walks;
        const ScopeExit done([this] { EndWalk(); });
        for (std::size_t i = 0; i < entries.size(); ++i) { // NOLINT(modernize-loop-convert): a handler may add to it
            try {
                entries[i](event);
            } catch (const std::exception& error) {
                DT::LogError("Dispatcher event exception ({0}).\n{1}\n{2} ", event.id, error.what(),
                             TypeName(typeid(error)));
            } catch (...) {
                Logger::CurrentException();
            }
            if (IsCancelled(event))
                return false;
        }
        return true;
    }

private:
    void EndWalk()
    {
        if (--walks > 0 || !hasGaps)
            return;
        std::erase_if(entries, [](const Dispatcher::EventSubscribeHandler& entry) { return !entry; });
        hasGaps = false;
    }

    std::vector<Dispatcher::EventSubscribeHandler> entries;
    int walks = 0;
    bool hasGaps = false;
};

std::unordered_map<EventId, std::array<HandlerList, Dispatcher::PRIORITY_COUNT>> handlers;

/// The envelope only borrows the payload, which is turned into bytes inside the raising call.
WireValue Envelope(EventId id, const EventInfo& info)
{
    const std::shared_ptr<const EventInfo> borrowed(std::shared_ptr<void>(), &info);
    return std::make_shared<Dispatcher::PhotonEventAdapter>(EnumNumber(id), borrowed);
}

} // namespace

void BattleEvent::ThrowWrongPayload(const std::type_info& expected) const
{
    throw std::invalid_argument(
        fmt::format("{} carries {}, not {}", id, info ? TypeName(typeid(*info)) : "nothing", TypeName(expected)));
}

WireBytes Dispatcher::PhotonEventAdapter::SerializeAdapter(const PhotonEventAdapter& envelope)
{
    PayloadBytes bytes;
    int id = envelope.eventId;
    bytes(id);
    bytes.Append(EventInfo::CommonSerialize(*envelope.eventInfo));
    return bytes.Written();
}

std::shared_ptr<Dispatcher::PhotonEventAdapter>
Dispatcher::PhotonEventAdapter::DeserializeAdapter(const WireBytes& bytes)
{
    int id = 0;
    PayloadBytes reader(bytes);
    reader(id);
    const std::shared_ptr<EventInfo> payload = EventInfo::CommonDeserialize(id, bytes, sizeof(id));
    return payload ? std::make_shared<PhotonEventAdapter>(id, payload) : nullptr;
}

void Dispatcher::Subscribe(EventId id, EventSubscribeHandler handler, int order)
{
    if (order < 0 || order >= PRIORITY_COUNT)
        return DT::LogError("Dispatcher: incorrect subscribe priority ({0}!", order);

    handlers[id][order].Add(std::move(handler));
}

void Dispatcher::Unsubscribe(EventId id, const EventSubscribeHandler& handler)
{
    const auto lists = handlers.find(id);
    if (lists == handlers.end())
        return;
    for (HandlerList& list : lists->second)
        list.Remove(handler);
}

void Dispatcher::Send(EventId id, const EventInfo& info, EventTargetType target, int specificId)
{
    switch (target) {
    case EventTargetType::Local:
        return SendLocalEvent(id, &info);
    case EventTargetType::ToAll:
        SendLocalEvent(id, &info);
        return SendToOthers(id, info);
    case EventTargetType::ToOthers:
        return SendToOthers(id, info);
    case EventTargetType::ToSpecific:
        return specificId == Realtime::LocalPlayer()->Actor() ? SendLocalEvent(id, &info)
                                                              : SendToActor(id, info, specificId);
    case EventTargetType::ToMaster:
        // While the role is on its way, the relay gives the event to whoever holds the role when it arrives.
        if (!Realtime::IsMaster())
            Realtime::RaiseEvent(DISPATCHER_EVENT_CODE, Envelope(id, info), SendTo::Master);
        else if (!Realtime::IsHandingMasterOver())
            SendLocalEvent(id, &info);
        else if (Realtime::RaiseEvent(DISPATCHER_EVENT_CODE, Envelope(id, info), SendTo::Master))
            ++passedOnToMaster;
        return;
    case EventTargetType::ToNoone:
        return;
    }
}

void Dispatcher::SendLocalEvent(EventId id, const EventInfo* info)
{
    Deliver({id, info, Realtime::LocalPlayer()->Actor()});
}

void Dispatcher::Describe(Fields& field)
{
    field("showEventSent", showEventSent);
    field("eventsToLog", eventsToLog);
}

void Dispatcher::OnWake()
{
    // A new bus starts without the last one's subscribers. The lists stay, since a delivery may be walking them.
    if (instance || instance.IsDestroyed()) {
        for (auto& [id, lists] : handlers) {
            for (HandlerList& list : lists)
                list.Clear();
        }
    }
    GameData::Init();
    instance = this;
    Realtime::EventReceived() -= &OnPhotonEvent;
    Realtime::EventReceived() += &OnPhotonEvent;
    showEventSent = showEventSent && Device::IsDevelopmentBuild();
}

void Dispatcher::OnPhotonEvent(const RealtimeEvent& event)
{
    if (event.code != DISPATCHER_EVENT_CODE || !event.value.Is<std::shared_ptr<PhotonEventAdapter>>())
        return;

    const auto envelope = event.value.As<std::shared_ptr<PhotonEventAdapter>>();
    const auto id = static_cast<EventId>(envelope->eventId);
    if (IsTraced(id))
        Logger::Info("FROM NETWORK:");
    Deliver({id, envelope->eventInfo.get(), event.sender});
}

void Dispatcher::SendToOthers(EventId id, const EventInfo& info)
{
    Realtime::RaiseEvent(DISPATCHER_EVENT_CODE, Envelope(id, info), SendTo::Others);
    if (IsTraced(id))
        DT::Log("<color=\"green\">Sending Event TO OTHER CLIENTS: ({0}). EventInfo = {1}</color>", EnumNumber(id),
                info);
}

void Dispatcher::SendToActor(EventId id, const EventInfo& info, int actor)
{
    Realtime::RaiseEventFor(DISPATCHER_EVENT_CODE, Envelope(id, info), {actor});
    if (IsTraced(id))
        DT::Log("<color=\"green\">Sending Event TO CLIENT#{3}: ({0}). EventInfo = {1} at {2}</color>", EnumNumber(id),
                info, Time::Now(), actor);
}

void Dispatcher::Deliver(const BattleEvent& event)
{
    if (IsTraced(event.id))
        DT::Log("<color=\"green\">Sending Event ({0}). EventInfo = {1} at {2}</color>", event.id,
                event.info ? event.info->ToString() : "", Time::Now());

    const auto lists = handlers.find(event.id);
    if (lists == handlers.end())
        return;

    // An id keeps its five lists, so one that has been walked takes new subscribers for the next event.
    for (HandlerList& list : lists->second) {
        if (!list.Walk(event))
            return;
    }
}

bool Dispatcher::IsTraced(EventId id)
{
    return instance && instance->showEventSent &&
           std::ranges::find(instance->eventsToLog, id) != instance->eventsToLog.end();
}
