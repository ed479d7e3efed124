#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/realtime/RealtimeComponent.h"
#include "game/Engine.h"
#include "game/battle/GameManager.h"
#include "game/matchmaking/MatchMaker.h"

#include <map>

class IMessageBrokerGlobal;
enum class GameMode;
struct MapSelectionAppearedMessage;
struct PageChangedMessage;

/// Keeps the lobby's list of rooms. While the maps are on show it chooses a room for each in advance, puts its number
/// of players on the map's tile, and leaves the choice for the battle's entry.
class RoomInfoManager : public RealtimeComponent {
public:
    static constexpr float MAP_SELECT_TIMEOUT = 40;

    static Ref<RoomInfoManager> Instance() { return instance; }
    static int GetPlaceReserve(const RoomListing& room);

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<MatchMaker> roomChooser);

    const OrderedMap<std::string, RoomListing>& AllRooms() const { return allRooms; }

    /// The choices for the present game mode.
    std::map<GameManager::MapId, MatchMaker::RoomChoice>& SelectedRooms() { return allModeSelectedRooms[gameMode]; }

private:
    void OnWake() override;
    void OnRoomListUpdate(const std::vector<RoomListing>& changes) override;
    void OnGameModeChanged();
    void OnMapSelectionAppeared(const MapSelectionAppearedMessage& message);
    void OnPageChanged(const PageChangedMessage& message);

    void RefreshInfo(bool isGameModeChanged);
    void ChooseRooms();
    Routine LeaveAfterTimeout();

    static inline Ref<RoomInfoManager> instance;

    Ref<IMessageBrokerGlobal> broker;
    Ref<MatchMaker> matchMaker;
    OrderedMap<std::string, RoomListing> allRooms;
    std::map<GameMode, std::map<GameManager::MapId, MatchMaker::RoomChoice>> allModeSelectedRooms;
    GameMode gameMode{};
    bool isReceivedRoomListUpdate = false; ///< Since the maps last appeared.
    Routine timeout;
};
