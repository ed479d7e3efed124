/*
 * Maps view ids to this client's networked objects and carries messages between them and the room.
 * `Create` and `OnCreate` both end in `Build`, so a local object and its remote copies come up the
 * same way. `SendStates` gathers the states of the objects that are mine into batches, once per
 * tick. Incoming messages look their object up through `FindInRoom`, so one that has left gets
 * nothing more, though its entry stays in the map until a later tick sweeps it out.
 */
#include "engine/realtime/NetworkedObjects.h"

#include "engine/base/Logger.h"
#include "engine/content/Resources.h"
#include "engine/realtime/WireCodec.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// States that fit one datagram together go together; a message of several is lost when any of them is.
constexpr std::size_t STATE_BATCH_BYTES = 1100;
// Divides the tenth of a second between ticks, so the phases of two rooms differ by whole
// milliseconds.
constexpr std::size_t PHASES = 100;
// Lifts a product that rounding has left just below a whole tick: 2.9999999 still counts as 3.
constexpr double ROUNDING_SLACK = 1e-6;

// Throws instead of returning none, so callers may dereference the result.
Ref<SceneObject> NetworkedTemplate(const std::string& path)
{
    const Ref<SceneObject> original = Resources::LoadTemplate(path);
    if (!original || !original->Get<NetworkedObject>())
        throw std::runtime_error(fmt::format("There is no template '{}' with a NetworkedObject at its root", path));
    return original;
}

std::optional<WireArray> DecodeArray(const WireBytes& bytes)
{
    const auto value = WireCodec::Decode(bytes);
    // Bytes that decode to something other than an array are refused like bytes that do not decode
    // at all.
    return value && value->Is<WireArray>() ? std::optional(value->Elements()) : std::nullopt;
}

} // namespace

Ref<SceneObject> NetworkedObjects::Create(protocol::CreateObject creation, WireArray data)
{
    if (!client.InRoom() || (creation.forRoom && !client.IsMaster()))
        return nullptr;

    // Looked up before an id is used or a message sent, so a wrong path throws and leaves no trace
    // in the room.
    const Ref<SceneObject> original = NetworkedTemplate(creation.templatePath);
    creation.sender = client.LocalPlayer()->Actor();
    // Needs no answer from the relay. The third object of actor 2 gets the first id plus two
    // strides plus 2; ids of different players stay apart as long as actor numbers are below the
    // stride.
    creation.viewId = protocol::FIRST_VIEW_ID + createdCount++ * protocol::VIEW_ID_STRIDE + creation.sender;
    creation.time = client.Clock().Now();
    creation.data = WireCodec::Encode(data);
    // First, so that whatever the object sends while it wakes finds it there.
    client.Send(creation);
    return Build(*original, creation, std::move(data));
}

Ref<NetworkedObject> NetworkedObjects::Find(int viewId) const
{
    const auto found = objects.find(viewId);
    return found != objects.end() ? found->second : nullptr;
}

void NetworkedObjects::SendStates()
{
    if (!client.InRoom())
        return;
    // Ticks of the shared clock, so that a room's states reach the relay together and can leave it in few datagrams.
    // Each room has its own phase, or all would come at once.
    const double now = client.Clock().Now();
    const double phase = static_cast<double>(std::hash<std::string>()(client.Room().Name()) % PHASES) / PHASES;
    // With a phase of 0.25, the time 12.34 gives 123.65 and so tick 123; tick 124 begins at
    // 12.375.
    const double tick = std::floor(now * NetworkedObject::STATES_PER_SECOND + phase + ROUNDING_SLACK);
    // Further frames within a tick end here. After a long frame that spans several ticks, one
    // state goes out and the missed ones are not made up for.
    if (std::exchange(lastTick, tick) == tick)
        return;

    std::erase_if(objects, [](const auto& entry) { return !entry.second; });
    // The batch, its states' bytes and the list of objects are kept from tick to tick, so that a tick allocates no
    // more than the packet that leaves.
    batch.time = now;
    std::size_t batchBytes = 0;
    const auto sendBatch = [&] {
        // Asked again because a carrier's `WriteState` may have left the room. The buffers go back
        // to the spares even if nothing is sent.
        if (!batch.objects.empty() && client.InRoom())
            client.Send(batch);
        for (protocol::ObjectState& state : batch.objects)
            spareStates.push_back(std::move(state.values));
        batch.objects.clear();
        batchBytes = 0;
    };

    // A separate list, so that the map may change while carriers write; each reference is tested
    // again before use.
    FindAllInRoom(sending);
    for (const Ref<NetworkedObject>& object : sending) {
        try {
            WireBytes values;
            if (!spareStates.empty()) {
                values = std::move(spareStates.back());
                spareStates.pop_back();
            }
            if (!object || !object->IsMine() || !object->CollectState(values)) {
                spareStates.push_back(std::move(values));
                continue;
            }
            // With 900 bytes waiting, a state of 300 would make 1200, so the 900 leave first. A
            // state above the limit by itself travels in a batch of its own.
            if (batchBytes + values.size() > STATE_BATCH_BYTES)
                sendBatch();
            batchBytes += sizeof(int) + values.size();
            batch.objects.push_back({object->viewId, std::move(values)});
        } catch (...) {
            Logger::CurrentException(object.Get());
        }
    }
    sendBatch();
    sending.clear();
}

void NetworkedObjects::OnCreate(const protocol::CreateObject& creation)
{
    auto data = DecodeArray(creation.data);
    if (!data)
        return Logger::Error(fmt::format("Player {} created an object with data that cannot be read", creation.sender));
    // A creation whose owner has already left is skipped: without an owner the object would pass
    // for a room object and fall to the master.
    if (!FindInRoom(creation.viewId) && (creation.forRoom || client.Room().FindPlayer(creation.sender)))
        Build(*NetworkedTemplate(creation.templatePath), creation, std::move(*data));
}

void NetworkedObjects::OnDestroy(int viewId)
{
    // `LeaveRoom` rather than `DestroyEverywhere`, which could send the message out again.
    if (const auto object = FindInRoom(viewId))
        object->LeaveRoom();
}

void NetworkedObjects::OnCall(const protocol::RemoteCall& call)
{
    const auto object = FindInRoom(call.viewId);
    // A missing object yields no arguments either, so both failures end in the one warning.
    if (const auto arguments = object ? DecodeArray(call.arguments) : std::nullopt)
        object->Run(call.method, *arguments, SentBy(call.sender, call.time));
    else
        Logger::Warning(fmt::format("Dropped a call of player {}: {}", call.sender,
                                    object ? "it cannot be read" : "its object has gone"));
}

void NetworkedObjects::OnStates(const protocol::States& states)
{
    for (const auto& [viewId, values] : states.objects) {
        const auto object = FindInRoom(viewId);
        // A late state from the former master must not overwrite a room object that this client
        // now controls.
        if (!object || object->IsMine())
            continue;
        if (const auto state = DecodeArray(values))
            object->DeliverState(*state, SentBy(states.sender, states.time));
        else
            Logger::Warning(fmt::format("Dropped a state of player {}: it cannot be read", states.sender));
    }
}

void NetworkedObjects::OnOwnerLeft(int actor)
{
    for (const Ref<NetworkedObject>& object : AllInRoom()) {
        // Room objects have no owner and stay; the next master controls them.
        if (object->owner && object->owner->Actor() == actor)
            object->LeaveRoom();
    }
}

void NetworkedObjects::OnAllGone()
{
    for (const Ref<NetworkedObject>& object : AllInRoom())
        object->LeaveRoom();
    // Ids start over, so one may be used again while its old object still awaits destruction.
    // `Build` then replaces the entry in the map.
    createdCount = 0;
}

Ref<SceneObject> NetworkedObjects::Build(const SceneObject& original, const protocol::CreateObject& creation,
                                         WireArray data)
{
    // Copied outside the scene so that the fields below are set before any component wakes and
    // reads them.
    Ref<SceneObject> root = original.CopyOutsideScene();
    const Ref<NetworkedObject> object = root->Get<NetworkedObject>();
    object->viewId = creation.viewId;
    object->isInRoom = true;
    object->owner = creation.forRoom ? nullptr : client.Room().FindPlayer(creation.sender);
    object->creationData = data;
    // Inactive children count too, because the list must have the same length and order on each
    // client for states to match.
    object->carriers = root->GetAllInChildren<StateCarrier>(Search::IncludeInactive);
    // Before the object enters the scene, so that its components can already find it by id while
    // they wake.
    objects[creation.viewId] = object;

    const NetworkCreation notice{object, std::move(data), object->owner, creation.time};
    root->EnterScene({.position = creation.position, .rotation = creation.rotation});
    // A component may have destroyed the object while it woke; its receivers are then not called.
    if (!root)
        return nullptr;
    for (const auto& receiver : root->GetAllInChildren<CreationReceiver>(Search::IncludeInactive)) {
        try {
            // An earlier receiver may have destroyed this one.
            if (receiver)
                receiver->OnNetworkCreated(notice);
        } catch (...) {
            Logger::CurrentException(receiver.Link().Get());
        }
    }
    return root;
}

Ref<NetworkedObject> NetworkedObjects::FindInRoom(int viewId) const
{
    const Ref<NetworkedObject> object = Find(viewId);
    return object && object->isInRoom ? object : nullptr;
}

// Gives a fresh list that callers can walk while objects leave; `SendStates` refills its own list
// instead.
std::vector<Ref<NetworkedObject>> NetworkedObjects::AllInRoom() const
{
    std::vector<Ref<NetworkedObject>> all;
    FindAllInRoom(all);
    return all;
}

void NetworkedObjects::FindAllInRoom(std::vector<Ref<NetworkedObject>>& all) const
{
    all.clear();
    for (const auto& [viewId, object] : objects) {
        if (object && object->isInRoom)
            all.push_back(object);
    }
}

Sent NetworkedObjects::SentBy(int actor, double time) const
{
    // The actor number is kept even if the player has left and the handle is none.
    return {actor, client.Room().FindPlayer(actor), time};
}

} // namespace engine
