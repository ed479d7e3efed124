/*
 * Gives an object its identity in a room and carries its remote calls and state. Creation and
 * lookup go to the session's `NetworkedObjects`, which sets the id, owner and carriers before the
 * object wakes. Outgoing calls pass through `Send`, which transmits them, runs them here or does
 * both, while incoming ones enter at `Run`. States leave through `CollectState` and arrive through
 * `DeliverState`, matched by a carrier's place in the list.
 */
#include "engine/realtime/NetworkedObject.h"

#include "engine/content/Fields.h"
#include "engine/realtime/RealtimeSession.h"
#include "engine/realtime/WireCodec.h"

namespace engine {

REGISTER_COMPONENT(NetworkedObject);

Ref<SceneObject> NetworkedObject::Create(const std::string& templatePath, Vector3 position, Quaternion rotation,
                                         WireArray data)
{
    return TheSession().objects.Create({.templatePath = templatePath, .position = position, .rotation = rotation},
                                       std::move(data));
}

Ref<SceneObject> NetworkedObject::CreateForRoom(const std::string& templatePath, Vector3 position, Quaternion rotation,
                                                WireArray data)
{
    return TheSession().objects.Create(
        {.forRoom = true, .templatePath = templatePath, .position = position, .rotation = rotation}, std::move(data));
}

Ref<NetworkedObject> NetworkedObject::Find(int viewId)
{
    return TheSession().objects.Find(viewId);
}

Ref<NetworkedObject> NetworkedObject::Of(const Component& component)
{
    return component.Object().GetInParents<NetworkedObject>();
}

PlayerHandle NetworkedObject::Controller() const
{
    // The master is looked up at each call, so a room object changes hands with the role. A plain
    // copy of the template has neither id nor owner and gives none.
    return IsRoomObject() ? TheSession().client.Room().Master() : owner;
}

bool NetworkedObject::IsMine() const
{
    // Without the test of the id, a plain copy, which has no owner either, would count as the
    // master's.
    return owner ? owner->IsLocal() : viewId != 0 && TheSession().client.IsMaster();
}

bool NetworkedObject::DestroyEverywhere()
{
    RealtimeClient& client = TheSession().client;
    if (!IsMine() && !client.IsMaster())
        return false;
    // Must come before `LeaveRoom`, which clears `isInRoom`. An object that is already out of the
    // room is destroyed here without a message.
    if (isInRoom && client.InRoom())
        client.Send(protocol::DestroyObject{viewId});
    LeaveRoom();
    return true;
}

void NetworkedObject::Send(SendTo target, std::vector<int> actors, std::string_view method,
                           std::initializer_list<WireValue> arguments)
{
    RealtimeClient& client = TheSession().client;
    if (!isInRoom || !client.InRoom())
        return;

    const Sent sent{client.LocalPlayer()->Actor(), client.LocalPlayer(), client.Clock().Now()};
    const protocol::Audience audience{target, std::move(actors)};
    const bool isMasterHere = client.IsMaster() && !client.IsHandingMasterOver();
    // During a handover the relay already passes the heir what is addressed to the master, so such
    // a call must not run here as well.
    const bool runsHere = audience.Includes(sent.actor, sent.actor, isMasterHere ? sent.actor : 0);
    const WireArray values(arguments);
    // A call that runs here goes out only if its target reaches beyond this client. `CallOn` names
    // a single actor, so a call on oneself ends here.
    if (!runsHere || target == SendTo::All || target == SendTo::AllBuffered)
        client.Send(protocol::RemoteCall{sent.actor, audience, viewId, std::string(method), sent.time,
                                         WireCodec::Encode(values)});
    if (runsHere)
        Run(method, values, sent);
}

void NetworkedObject::Run(std::string_view method, const WireArray& arguments, const Sent& sent)
{
    Ref<SceneObject> receiver;
    Object().Walk([&](SceneObject& object) {
        if (std::ranges::any_of(object.Components(),
                                [&](const auto& component) { return component->HasMethod(method); }))
            receiver = &object;
        return !receiver;
    });
    if (!receiver) {
        Logger::Error(fmt::format("No component has the remote method '{}'", method), this);
        return;
    }

    // Whatever the method throws is logged, so a failing method breaks neither the local caller
    // nor the handling of incoming calls.
    try {
        std::vector<std::any> unwrapped;
        std::ranges::transform(arguments, std::back_inserter(unwrapped), WireCodec::Unwrap);
        unwrapped.emplace_back(sent);
        receiver->CallMethod(method, unwrapped);
    } catch (...) {
        Logger::CurrentException(receiver.Get());
    }
}

bool NetworkedObject::CollectState(WireBytes& bytes)
{
    bytes.clear();
    carrierStates.resize(carriers.size());
    bool isEmpty = true;
    // The carriers are fixed when the object is built, and a carrier that writes cannot change them.
    for (std::size_t i = 0; i < carriers.size(); ++i) {
        carrierStates[i].clear();
        StateWriter writer(carrierStates[i]);
        // A carrier that is gone leaves its array empty instead of shifting the rest, as the
        // copies match arrays to carriers by index. If only the second of three writes, all three
        // arrays are sent and only the second copy is read.
        if (const Ref<StateCarrier> carrier = carriers[i])
            carrier->WriteState(writer);
        isEmpty &= carrierStates[i].empty();
    }
    if (!isEmpty)
        WireCodec::EncodeArrays(carrierStates, bytes);
    return !isEmpty;
}

void NetworkedObject::DeliverState(const WireArray& state, const Sent& sent)
{
    // The transport orders one sender's states, but a room object's may come from two masters.
    if (sent.time < lastStateTime || state.size() != carriers.size())
        return;
    lastStateTime = sent.time;

    const auto readers = carriers;
    for (std::size_t i = 0; i < readers.size(); ++i) {
        // Inside the loop, so that a carrier that reads too far or throws otherwise does not cost
        // the next ones their state.
        try {
            if (StateReader reader(state[i].Elements()); readers[i] && !reader.AtEnd())
                readers[i]->ReadState(reader, sent);
        } catch (...) {
            Logger::CurrentException(readers[i].Link().Get());
        }
    }
}

void NetworkedObject::LeaveRoom()
{
    // Takes effect at once, while the object itself lasts until the end of the frame: in between
    // it sends no calls and `FindInRoom` passes it over.
    isInRoom = false;
    Object().Destroy();
}

} // namespace engine
