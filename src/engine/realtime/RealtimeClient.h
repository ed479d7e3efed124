#pragma once

#include "engine/base/Event.h"
#include "engine/realtime/RealtimeListener.h"
#include "engine/realtime/RealtimeSettings.h"
#include "engine/realtime/link/Link.h"
#include "engine/realtime/link/NetworkClock.h"
#include "engine/realtime/wire/Protocol.h"

#include <functional>

namespace engine {

/// Takes what a room says about its networked objects; the client itself knows no scene.
class ObjectTraffic {
public:
    virtual void OnCreate(const protocol::CreateObject& creation) = 0;
    virtual void OnDestroy(int viewId) = 0;
    virtual void OnCall(const protocol::RemoteCall& call) = 0;
    virtual void OnStates(const protocol::States& states) = 0;
    virtual void OnOwnerLeft(int actor) = 0;
    virtual void OnAllGone() = 0;

protected:
    ~ObjectTraffic() = default;
};

/// One client of the relay. The game has one, behind the functions of Realtime.h, which describe these.
class RealtimeClient {
public:
    using LinkOpener = std::function<std::unique_ptr<Link>()>;

    explicit RealtimeClient(LinkOpener openLink, ObjectTraffic* objects = nullptr);
    ~RealtimeClient();
    RealtimeClient(const RealtimeClient&) = delete;
    RealtimeClient& operator=(const RealtimeClient&) = delete;

    /// Runs the callbacks for all that has arrived.
    void Dispatch();
    void Flush();
    /// Ends the connection without any callback, and waits a moment for what is still on its way.
    void Shutdown();

    RealtimeState State() const { return state; }
    bool IsConnected() const;
    bool IsConnectedAndReady() const;
    bool InLobby() const { return inLobby; }
    bool InRoom() const { return state == RealtimeState::Joined; }
    bool IsMaster() const { return localPlayer->isMaster; }
    /// The master has asked the relay to hand the role over and has not heard yet whether it did.
    bool IsHandingMasterOver() const { return heirAskedFor != RealtimePlayer::NO_ACTOR; }
    bool IsOffline() const { return isOffline; }
    bool IsFindingFriends() const { return isFindingFriends; }
    NetworkClock& Clock() { return clock; }
    void SynchroniseTime();

    void AddListener(RealtimeListener& listener);
    void RemoveListener(RealtimeListener& listener);

    bool Connect();
    bool ConnectToBestRegion();
    static void ForgetBestRegion();
    void PingRegion(const std::shared_ptr<RealtimeRegion>& region);
    void Disconnect();
    void SetOffline(bool offline);

    bool JoinLobby();
    bool FindFriends(const std::vector<std::string>& userIds);
    bool CreateRoom(const std::string& name, const RoomSetup& setup = {});
    bool JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers = {});
    bool JoinOrCreateRoom(const std::string& name, const RoomSetup& setup = {});
    bool LeaveRoom();

    RealtimeRoom& Room() { return room; }
    const PlayerHandle& LocalPlayer() const { return localPlayer; }
    bool HandMasterTo(int actor);
    bool CloseConnectionOf(int actor);
    bool RaiseEvent(std::uint8_t code, const WireValue& value, protocol::Audience audience);

    /// Throws `WireError` for a message that is too large.
    void Send(const protocol::Message& message);
    void Send(const protocol::States& states);

    RealtimeSettings settings;
    Event<const RealtimeEvent&> eventReceived;
    Event<const OperationAnswer&> answerReceived;

private:
    void SendEncoded(WireBytes bytes);
    struct RegionPing {
        std::shared_ptr<RealtimeRegion> region;
        double giveUpAt = 0;
    };

    bool StartConnect(RealtimeState firstState, const std::string& region);
    void WatchConnect();
    void ChooseBestRegion();
    void ReachMaster();
    void EndConnection(DisconnectReason reason);
    void ReleaseLink();
    void ReportDisconnect();
    bool EnterRoom(const std::string& name, const RoomSetup& setup, bool mayJoin, bool mayCreate);
    void ForgetRoom();
    void ReportRoomLeft();
    PlayerHandle AddPlayer(const protocol::Player& player);

    void Handle(const Link::Arrival& arrival);
    void On(const protocol::Farewell& farewell);
    void On(const protocol::Welcome& welcome);
    void On(const protocol::Ping& ping);
    void On(const protocol::RoomList& list);
    void On(const protocol::FriendsFound& found);
    void On(const protocol::RoomEntered& entered);
    void On(const protocol::RoomRefused& refused);
    void On(const protocol::LeaveRoom&);
    void OnInRoom(const protocol::PlayerEntered& entered);
    void OnInRoom(const protocol::PlayerLeft& left);
    void OnInRoom(const protocol::SwitchMaster& change);
    void OnInRoom(const protocol::RoomChange& change);
    void OnInRoom(const protocol::FlagChange& change);
    void OnInRoom(const protocol::PlayerChange& change);
    void OnInRoom(const protocol::RaiseEvent& event);
    void HandleObjectTraffic(const protocol::Message& message);

    /// Tells every listener.
    void Notify(const std::function<void(RealtimeListener&)>& call);
    /// The same, but it stops, and gives false, when a callback has taken the client out of the room.
    bool NotifyInRoom(const std::function<void(RealtimeListener&)>& call);

    LinkOpener openLink;
    ObjectTraffic* objects;
    std::unique_ptr<Link> link;
    std::vector<std::unique_ptr<Link>> closingLinks;
    std::deque<Link::Arrival> inbox;
    double arrivalTime = 0; ///< Of the message that is being handled.
    NetworkClock clock;

    RealtimeState state = RealtimeState::NeverConnected;
    DisconnectReason disconnectReason = DisconnectReason::Requested;
    std::int64_t disconnectFrame = 0;
    double connectDeadline = 0;
    bool isOffline = false;
    bool inLobby = false;
    bool isFindingFriends = false;
    bool isCreatingOnly = false;

    std::shared_ptr<RegionList> regions;
    std::map<int, RegionPing> regionPings; ///< By token.
    int lastPingToken = 0;

    PlayerHandle localPlayer = std::make_shared<RealtimePlayer>();
    RealtimeRoom room{*this};
    int roomsLeft = 0; ///< Tells a step that runs callbacks whether its room is still the present one.
    int heirAskedFor = RealtimePlayer::NO_ACTOR;

    std::vector<RealtimeListener*> listeners; ///< A removed one leaves a null until no notice is under way.
    int noticesUnderWay = 0;
};

} // namespace engine
