#pragma once

#include "engine/base/Enum.h"
#include "engine/realtime/RealtimeRegion.h"
#include "engine/realtime/RealtimeRoom.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// `Requested` is by this client. The relay was `Unreachable` if it never answered, and the `LinkLost` if it stopped or
/// fell silent. `AwayTooLong`: no frame ran for longer than the keep-alive time. `BrokeRules`: this client sent what
/// cannot be read, or more than the relay stores.
NAMED_ENUM_OF(DisconnectReason, std::uint8_t, Requested, Unreachable, LinkLost, AwayTooLong, WrongProtocol,
              WrongAppVersion, UnknownRegion, ClosedByMaster, BrokeRules);

NAMED_ENUM_OF(RoomRefusal, std::uint8_t, Missing, Closed, Full, NameTaken);

/// An event that a player of the room raised.
struct RealtimeEvent {
    std::uint8_t code = 0;
    WireValue value;
    int sender = 0; ///< The actor number.
};

/// The relay's answer to a question that has no callback of its own.
struct OperationAnswer {
    static constexpr std::uint8_t FIND_FRIENDS = 222;
    static constexpr std::uint8_t FRIENDS_ONLINE = 1; ///< A `vector<bool>`, in the order of the question.
    static constexpr std::uint8_t FRIENDS_ROOMS = 2;  ///< A `vector<string>`: a room's name, or empty.

    std::uint8_t operation = 0;
    std::map<std::uint8_t, WireValue> parameters;
};

/// Hears the realtime client, from `Realtime::AddListener` until it is removed or destroyed. Callbacks come at the
/// start of a frame, in the order in which the listeners were added. A component derives from `RealtimeComponent`.
class RealtimeListener {
public:
    RealtimeListener() = default;
    RealtimeListener(const RealtimeListener&) = delete;
    RealtimeListener& operator=(const RealtimeListener&) = delete;
    virtual ~RealtimeListener();

    /// After a connect, and after leaving a room.
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectReason) {}
    /// Only during a connect to the best region.
    virtual void OnRegionList(const std::shared_ptr<RegionList>&) {}

    virtual void OnLobbyJoined() {}
    /// First the whole list, even an empty one, and from then on the changes.
    virtual void OnRoomListUpdate(const std::vector<RoomListing>&) {}

    virtual void OnRoomCreated() {}
    virtual void OnCreateFailed(RoomRefusal) {}
    virtual void OnRoomJoined() {}
    virtual void OnJoinFailed(RoomRefusal) {}
    virtual void OnRoomLeft() {}

    virtual void OnPlayerEntered(const PlayerHandle&) {}
    virtual void OnPlayerLeft(const PlayerHandle&) {}
    virtual void OnMasterSwitched(const PlayerHandle& /*newMaster*/) {}
    virtual void OnRoomPropertiesUpdate(const Properties& /*changed*/) {}
    virtual void OnPlayerPropertiesUpdate(const PlayerHandle&, const Properties& /*changed*/) {}

private:
    friend class RealtimeClient;
    RealtimeClient* heardClient = nullptr;
};

} // namespace engine
