#pragma once

#include "engine/realtime/NetworkedObject.h"
#include "engine/realtime/RealtimeClient.h"

namespace engine {

/// This client's copies of the room's networked objects.
class NetworkedObjects final : public ObjectTraffic {
public:
    explicit NetworkedObjects(RealtimeClient& client) : client(client) {}

    /// Fills in the creation's id, time and data.
    Ref<SceneObject> Create(protocol::CreateObject creation, WireArray data);
    /// An object that has left the room is still found until it is destroyed.
    Ref<NetworkedObject> Find(int viewId) const;

    /// Sends the states of this client's objects if a tick is due.
    void SendStates();

    void OnCreate(const protocol::CreateObject& creation) override;
    void OnDestroy(int viewId) override;
    void OnCall(const protocol::RemoteCall& call) override;
    void OnStates(const protocol::States& states) override;
    void OnOwnerLeft(int actor) override;
    void OnAllGone() override;

private:
    Ref<SceneObject> Build(const SceneObject& original, const protocol::CreateObject& creation, WireArray data);
    Ref<NetworkedObject> FindInRoom(int viewId) const;
    std::vector<Ref<NetworkedObject>> AllInRoom() const;
    void FindAllInRoom(std::vector<Ref<NetworkedObject>>& all) const;
    Sent SentBy(int actor, double time) const;

    RealtimeClient& client;
    std::map<int, Ref<NetworkedObject>> objects; ///< By view id.
    int createdCount = 0;
    double lastTick = 0;
    protocol::States batch;
    std::vector<WireBytes> spareStates;
    std::vector<Ref<NetworkedObject>> sending;
};

} // namespace engine
