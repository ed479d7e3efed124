/*
 * Chooses a room from the lobby's list, or describes a new one. SelectRoom first tries the
 * player's last room, then filters the list by map, group, mode and free places, and takes the
 * room that most needs his country. The properties written by GetDefaultRoomOptions are the ones
 * these filters read, so the two must change together. Two counts of occupants exist: one decides
 * whether there is room, the other is for display.
 */
#include "engine/base/Format.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/GameManager.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/matchmaking/rooms/RoomInfoManager.h"
#include "game/matchmaking/rooms/RoomKeys.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"

#include <algorithm>

namespace {

/// Other clients write these numbers, so a missing or mistyped one matches nothing.
bool Says(const RoomListing& room, const char* key, int value)
{
    return room.properties.Get(key) == WireValue(value);
}

bool HasPlacesForSquad(const RoomListing& room)
{
    // The player himself is covered by the strict comparison, so only his companions are
    // subtracted. A squad of 3 in a room for 10 needs fewer than 8 busy places: 7 and 3 make
    // exactly 10.
    const int squadExtra = SquadFacade::InSquad() ? CountOf(SquadFacade::Players()) - 1 : 0;
    return MatchMaker::TotalPlacesBusyInRoom(room) < GameData::maxPlayers - squadExtra;
}

bool IsOfCurrentMode(const RoomListing& room)
{
    return Says(room, RoomKeys::GAME_MODE, EnumNumber(GameData::Mode()));
}

} // namespace

MatchMaker::RoomChoice MatchMaker::SelectRoom(int mapId, const std::optional<std::string>& lastRoom, int vehicleGroup)
{
    if (!Realtime::InLobby())
        return {.playersCount = -1};

    const auto& rooms = RoomInfoManager::Instance()->AllRooms();
    if (const RoomListing* last = lastRoom ? rooms.Find(*lastRoom) : nullptr) {
        // The group is drawn anew here, so the last room is kept only if the draw happens to hit
        // its group. The draw is skipped when the squad does not fit.
        if (HasPlacesForSquad(*last) && Says(*last, RoomKeys::GROUP, GetMatchmakingGroup(vehicleGroup)) &&
            IsOfCurrentMode(*last))
            return {last->name, TrimmedVehicleCountInRoom(*last)};
    }

    // One draw serves the whole search. Drawing inside the loop would compare each room with a
    // different group, and change the bot weights each time.
    const int group = GetMatchmakingGroup(vehicleGroup);
    Logger::Info(Format("Поиск комнат. Карта {0} Группа игрока: {1}", GameManager::MapId(mapId), group));

    std::vector<const RoomListing*> matched;
    for (const auto& [name, room] : rooms) {
        if (Says(room, RoomKeys::MAP, mapId) && Says(room, RoomKeys::GROUP, group) && room.isOpen &&
            IsOfCurrentMode(room) && HasPlacesForSquad(room) && RoomIsOpenForMe(room))
            matched.push_back(&room);
    }
    // GetBestRoomFromMatched returns the first of equal rooms, so this order settles ties in
    // favour of the one with the fewest busy places.
    std::ranges::stable_sort(matched, {}, [](const RoomListing* room) { return TotalPlacesBusyInRoom(*room); });

    const RoomListing* best = GetBestRoomFromMatched(matched, GetCorrectCountryForTeam(profile->CountryCode()));
    return best ? RoomChoice{best->name, TrimmedVehicleCountInRoom(*best)} : RoomChoice();
}

bool MatchMaker::CreateRoom(int mapId, int selectedGroup)
{
    return Realtime::CreateRoom("", GetDefaultRoomOptions(mapId, selectedGroup));
}

RoomSetup MatchMaker::GetDefaultRoomOptions(int mapId, int selectedGroup)
{
    using namespace RoomKeys;
    // The lobby keys include the map, group, mode, teams and bot count that SelectRoom and its
    // helpers read from a listing. Each team gets its own RoomCountryInfo, because
    // CreateTeamIfNeeded changes one team's country alone. The limit of players has to fit in a
    // byte, at most 255.
    return {
        .properties =
            {
                {GROUP, selectedGroup},
                {MAP, mapId},
                {GAME_MODE, EnumNumber(GameData::Mode())},
                {RESERVED_PLACES, 0},
                {TEAMS,
                 RoomCountryInfo::Teams{std::make_shared<RoomCountryInfo>(), std::make_shared<RoomCountryInfo>()}},
                {BOT_COUNT, 0},
                {NEXT_BONUS_REFRESH, 0.0},
                {BONUS_COUNT, 0},
                {EFFECT_ID, 1},
                {STAKE, 0},
                {GOLD_LEADER, 0},
                {AWARD_PERMISSION, false},
                {LAST_MASTER, -1},
            },
        .lobbyKeys = {MAP, GROUP, GAME_MODE, RESERVED_PLACES, TEAMS, BOT_COUNT},
        .isVisible = false, // Until the server has accepted the battle's start.
        .isOpen = true,
        .publishUserIds = true,
        .maxPlayers = static_cast<std::uint8_t>(GameData::maxPlayers),
    };
}

int MatchMaker::TotalPlacesBusyInRoom(const RoomListing& room)
{
    // Bots count only up to the minimum, since KickBotFromTeam can remove those above it. With 4
    // players, 1 reserved place and a minimum of 2 bots the result is 7, even if the room reports
    // 5 bots.
    return room.playerCount + RoomInfoManager::GetPlaceReserve(room) +
           (GameData::isBotsEnabled ? GameData::minBotCount : 0);
}

int MatchMaker::TrimmedVehicleCountInRoom(const RoomListing& room)
{
    const int count = room.playerCount + RoomInfoManager::GetPlaceReserve(room) + TotalBotsInRoom(room);
    // The display stays one below the limit: 4 players, 1 reserved place and 5 bots make 10, shown
    // as 9 when the limit is 10.
    return std::min(count, GameData::maxPlayers - 1);
}

int MatchMaker::TotalBotsInRoom(const RoomListing& room)
{
    // The number comes from another client, so it is forced into the possible range, and a missing
    // one counts as 0.
    return Clamp(room.properties.Get(RoomKeys::BOT_COUNT).Or(0), 0, GameData::maxPlayers);
}

bool MatchMaker::RoomIsOpenForMe(const RoomListing& room) const
{
    const auto hasPlace = [this](const auto& team) {
        return team->DoesForCountry(profile->CountryCode()) && team->players < MaxPlayersPerTeam();
    };
    // Deathmatch has no teams to check. In other modes one team that accepts the player's country
    // and is not full is enough.
    return Says(room, RoomKeys::GAME_MODE, EnumNumber(GameMode::Deathmatch)) ||
           std::ranges::any_of(RoomCountryInfo::TeamsOf(room.properties), hasPlace);
}

const RoomListing* MatchMaker::GetBestRoomFromMatched(const std::vector<const RoomListing*>& rooms,
                                                      const std::string& country)
{
    const auto best = std::ranges::min_element(
        rooms, {}, [&](const RoomListing* room) { return CalcCountryMajorityForRoom(*room, country); });
    // An empty list makes min_element return the end, which must not be dereferenced.
    return best == rooms.end() ? nullptr : *best;
}

int MatchMaker::CalcCountryMajorityForRoom(const RoomListing& room, const std::string& country)
{
    if (GameData::Mode() != GameMode::Team)
        return TotalPlacesBusyInRoom(room);

    // Starting from the maximum, a room with no team for this country ranks behind those that have
    // one with few players.
    int fewestAllies = GameData::maxPlayers;
    int mostOpponents = 0;
    for (const auto& team : RoomCountryInfo::TeamsOf(room.properties)) {
        if (team->DoesForCountry(country))
            fewestAllies = std::min(fewestAllies, team->players);
        else
            mostOpponents = std::max(mostOpponents, team->players);
    }
    // With 2 allies against 5 opponents the result is -3, with 4 against 1 it is 3, so the first
    // room is preferred. The counts come from room properties, and the wrapping keeps extreme
    // values from overflowing a signed int, which C++ leaves undefined.
    return WrappingSubtract(fewestAllies, mostOpponents);
}
