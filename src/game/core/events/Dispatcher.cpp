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

using HandlerList = std::vector<Dispatcher::EventSubscribeHandler>;

std::unordered_map<EventId, std::array<HandlerList, Dispatcher::PRIORITY_COUNT>> handlers;
int deliveriesUnderWay = 0;

bool IsCancelled(const BattleEvent& event)
{
    return event.info && event.info->Cancelled();
}

/// Calls a list that its handlers may change, without copying it. Tells whether the event goes on.
bool CallAll(const HandlerList& list, const BattleEvent& event)
{
    int knownCount = CountOf(list);
    for (int i = 0; i < CountOf(list); ++i) {
        try {
            list[i](event);
            if (CountOf(list) < knownCount) {
                i = std::max(-1, i - (knownCount - CountOf(list)));
                knownCount = CountOf(list);
            }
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

    // A delivery would take a shorter list for an unsubscription, and run a handler twice.
    HandlerList& list = handlers[id][order];
    if (deliveriesUnderWay == 0)
        std::erase_if(list, [](const EventSubscribeHandler& other) { return !other; });
    list.push_back(std::move(handler));
}

void Dispatcher::Unsubscribe(EventId id, const EventSubscribeHandler& handler)
{
    const auto lists = handlers.find(id);
    if (lists == handlers.end())
        return;
    for (HandlerList& list : lists->second) {
        if (const auto found = std::ranges::find(list, handler); found != list.end())
            list.erase(found);
    }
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
        for (auto& [id, lists] : handlers)
            lists = {};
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

    ++deliveriesUnderWay;
    const ScopeExit done([] { --deliveriesUnderWay; });
    for (const HandlerList& list : lists->second) {
        if (!CallAll(list, event))
            return;
    }
}

bool Dispatcher::IsTraced(EventId id)
{
    return instance && instance->showEventSent &&
           std::ranges::find(instance->eventsToLog, id) != instance->eventsToLog.end();
}
