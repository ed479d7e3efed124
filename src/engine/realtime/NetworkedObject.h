#pragma once

#include "engine/realtime/RealtimeRoom.h"
#include "engine/realtime/RealtimeSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class NetworkedObject;

/// Who sent a remote call or a state, and when. A remote method gets it if it adds it as its last parameter.
struct Sent {
    int actor = 0;
    PlayerHandle sender; ///< None if he has left.
    double time = 0;     ///< Network time.
};

struct NetworkCreation {
    Ref<NetworkedObject> networked;
    WireArray data;
    PlayerHandle owner; ///< None for a room object.
    double time = 0;    ///< Network time.
};

/// For the components of a networked object, at its root or below.
class CreationReceiver {
public:
    /// On every client, right after the object has woken.
    virtual void OnNetworkCreated(const NetworkCreation& creation) = 0;

protected:
    ~CreationReceiver() = default;
};

class StateWriter {
public:
    template <class... T>
    void Write(const T&... written)
    {
        (values.emplace_back(written), ...);
    }

private:
    friend class NetworkedObject;
    explicit StateWriter(WireArray& values) : values(values) {}
    WireArray& values;
};

class StateReader {
public:
    explicit StateReader(const WireArray& values) : values(values) {}

    /// Throws `WireError` if the next value is missing or of another type.
    template <class T>
    T Read()
    {
        if (AtEnd())
            throw WireError("A state was read beyond its end");
        return values[next++].As<T>();
    }

    bool AtEnd() const { return next == values.size(); }

private:
    const WireArray& values;
    std::size_t next = 0;
};

/// For those components of a networked object's template that send their state ten times a second, between frames.
/// A state may be lost, but never arrives out of order.
class StateCarrier {
public:
    /// On the client to which the object belongs. If nothing is written, the copies are not called.
    virtual void WriteState(StateWriter& state) = 0;
    virtual void ReadState(StateReader& state, const Sent& sent) = 0;

protected:
    ~StateCarrier() = default;
};

/// At the root of a template, it makes that template one that can exist on every client of a room.
class NetworkedObject final : public Component {
public:
    static constexpr int STATES_PER_SECOND = 10;

    /// Creates an object of the local player on every client, here inside the call, and gives its root. None outside
    /// a room; throws if there is no such template or it has no `NetworkedObject`.
    static Ref<SceneObject> Create(const std::string& templatePath, Vector3 position, Quaternion rotation,
                                   WireArray data = {});
    /// The same for an object that belongs to whoever is master. None on any other client.
    static Ref<SceneObject> CreateForRoom(const std::string& templatePath, Vector3 position, Quaternion rotation,
                                          WireArray data = {});

    static Ref<NetworkedObject> Find(int viewId);
    /// That of the component's object or of its nearest ancestor, or none.
    static Ref<NetworkedObject> Of(const Component& component);

    /// Equal on all clients, and 10,000 or more; 0 for a plain copy of the template. Like all that follows, it can be
    /// read while the object wakes.
    int ViewId() const { return viewId; }
    const WireArray& CreationData() const { return creationData; }
    bool IsRoomObject() const { return viewId != 0 && !owner; }
    /// None for a room object.
    const PlayerHandle& Owner() const { return owner; }
    /// The owner, or for a room object the master.
    PlayerHandle Controller() const;
    bool IsMine() const;

    /// Destroys it on every client, here at the end of the frame. False unless it is mine or this client is the master.
    bool DestroyEverywhere();

    /// Calls a method that a component of this object, or else of the first object below it that has one, names in its
    /// `Describe`. Each argument must have exactly its parameter's type. Where the target includes this client, the
    /// method runs inside the call. Dropped if the object has left the room.
    template <class... Arguments>
    void Call(SendTo target, std::string_view method, const Arguments&... arguments)
    {
        Send(target, {}, method, {WireValue(arguments)...});
    }

    /// The same on one player's client alone; for this client's own actor it runs here and nothing is sent.
    template <class... Arguments>
    void CallOn(int actor, std::string_view method, const Arguments&... arguments)
    {
        Send(SendTo::Actors, {actor}, method, {WireValue(arguments)...});
    }

private:
    friend class NetworkedObjects;

    void Send(SendTo target, std::vector<int> actors, std::string_view method,
              std::initializer_list<WireValue> arguments);
    void Run(std::string_view method, const WireArray& arguments, const Sent& sent);
    /// Encodes an array for each carrier into `bytes`, and false with `bytes` empty if none has written.
    bool CollectState(WireBytes& bytes);
    void DeliverState(const WireArray& state, const Sent& sent);
    void LeaveRoom();

    int viewId = 0;
    bool isInRoom = false;
    PlayerHandle owner;
    WireArray creationData;
    std::vector<Ref<StateCarrier>> carriers;
    /// What each carrier wrote at the last tick, kept so that a tick does not allocate.
    std::vector<WireArray> carrierStates;
    double lastStateTime = 0;
};

} // namespace engine
