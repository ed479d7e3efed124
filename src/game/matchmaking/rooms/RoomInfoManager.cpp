/*
 * Merges the lobby's room changes into one list and derives from it a chosen room for each
 * available map. Room updates, mode changes and the appearance of the maps all end in RefreshInfo,
 * which decides whether to choose again and then updates the tiles. The choices are kept apart for
 * each game mode, and a timer drops them if the player stays on the maps too long. Construct must
 * run before OnWake, which subscribes through the broker.
 */
#include "game/matchmaking/rooms/RoomInfoManager.h"

#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/maps/MapFramesCreator.h"
#include "game/hangar/maps/MapSelector.h"
#include "game/matchmaking/rooms/RoomKeys.h"
#include "game/shop/Shop.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(RoomInfoManager);

// A room without the property reserves 0 places; other values are held between 0 and maxPlayers.
int RoomInfoManager::GetPlaceReserve(const RoomListing& room)
{
    return Clamp(room.properties.Get(RoomKeys::RESERVED_PLACES).Or(0), 0, GameData::maxPlayers);
}

void RoomInfoManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<MatchMaker> roomChooser)
{
    broker = globalBroker;
    matchMaker = roomChooser;
    // The first manager constructed stays the shared instance.
    if (!instance)
        instance = this;
}

void RoomInfoManager::OnWake()
{
    gameMode = GameData::Mode();
    broker->Receive<GameModeChangedMessage>().Subscribe(BIND(OnGameModeChanged));
    broker->Receive<MapSelectionAppearedMessage>().Subscribe(BIND(OnMapSelectionAppeared));
    broker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
}

void RoomInfoManager::OnRoomListUpdate(const std::vector<RoomListing>& changes)
{
    for (const RoomListing& room : changes) {
        if (room.isRemoved)
            allRooms.Remove(room.name);
        else
            allRooms.Set(room.name, room);
    }
    // Set before RefreshInfo, which would otherwise skip the choice of rooms.
    isReceivedRoomListUpdate = true;
    RefreshInfo(false);
}

void RoomInfoManager::OnGameModeChanged()
{
    // SelectedRooms looks up by gameMode, so the mode must change before the rooms are chosen.
    gameMode = GameData::Mode();
    RefreshInfo(true);
}

void RoomInfoManager::OnMapSelectionAppeared(const MapSelectionAppearedMessage& message)
{
    // Stopped in both cases: hidden maps need no timer, and maps shown again start a new one. When
    // the maps are hidden, the choices stay for the battle's entry.
    timeout.Stop();
    if (!message.isMapSelectionAppeared)
        return;

    SelectedRooms().clear();
    timeout = LeaveAfterTimeout();
    isReceivedRoomListUpdate = false;
    RefreshInfo(false);
}

void RoomInfoManager::OnPageChanged(const PageChangedMessage& message)
{
    // The page joins the lobby, which sends its whole list again.
    if (message.activePageName == "MapSelection")
        allRooms.clear();
}

void RoomInfoManager::RefreshInfo(bool isGameModeChanged)
{
    if (!MapFramesCreator::Instance())
        return;
    if (isReceivedRoomListUpdate || isGameModeChanged)
        ChooseRooms();

    for (const Ref<MapSelector>& tile : MapFramesCreator::MapSelectionFrames()) {
        int shown = GameData::isBotsEnabled ? GameData::minBotCount : 0;
        // Uses find because operator[] would add an empty choice. With a minimum of 4 bots, a room
        // of 2 players shows 4 and a room of 7 shows 7.
        if (const auto choice = SelectedRooms().find(tile->MapId());
            isReceivedRoomListUpdate && choice != SelectedRooms().end())
            shown = std::max(shown, choice->second.playersCount);
        tile->SetPlayersCount(shown, !isReceivedRoomListUpdate);
    }
}

void RoomInfoManager::ChooseRooms()
{
    for (const GameManager::MapId map : MapFramesCreator::AvailableMaps()) {
        // A map without a choice gets a default one here. SelectRoom also receives the name of the
        // earlier choice, which its result then replaces.
        MatchMaker::RoomChoice& choice = SelectedRooms()[map];
        choice = matchMaker->SelectRoom(EnumNumber(map), choice.name, Shop::CurrentVehicleGroup());
    }
}

Routine RoomInfoManager::LeaveAfterTimeout()
{
    co_await Seconds(MAP_SELECT_TIMEOUT);
    SelectedRooms().clear();
    GUIPager::SetActivePage(GUIPager::MAIN_MENU);
}
