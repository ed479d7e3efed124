#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/realtime/RealtimeRoom.h"
#include "game/Engine.h"
#include "game/matchmaking/MatchmakerRule.h"
#include "game/matchmaking/rooms/RoomCountryInfo.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

class ProfileInfo;
class TankData;

/// Draws the group that a player will fight in, chooses or describes his room, and, on the master, his team.
class MatchMaker : public Tracked {
public:
    static constexpr const char* REGULAR_TEAM_COUNTRY_SYMBOL = "**";
    static constexpr int SANDBOX_MATCHMAKING_GROUP = 100;
    static constexpr int SANDBOX_VEHICLE_GROUP = 1;
    static constexpr int NO_TEAM = -1;

    struct RoomChoice {
        std::optional<std::string> name;
        int playersCount = 0; ///< As the map's tile shows it; -1 outside the lobby.
    };

    static Ref<MatchMaker> Instance() { return instance; }
    void Construct(Ref<ProfileInfo> profileInfo);
    void Dispose() { instance = nullptr; }

    // Groups.

    /// Anything but a list is logged, and leaves the rules as they are.
    void SetMatchmakerRules(const Value& rules);
    const MatchmakerRule& SelectMatchmakerRule() const;
    static int CalcGroupPriority(const MatchmakerRule& rule, int ownGroup, int roomLevel);

    /// Draws anew at each call, and also sets the weights of the kinds of bots that this client would create.
    int GetMatchmakingGroup(int vehicleGroup);

    // Rooms.

    /// Keeps the last room while it still fits. Without a name the caller creates a room.
    RoomChoice SelectRoom(int mapId, const std::optional<std::string>& lastRoom, int vehicleGroup);
    static bool CreateRoom(int mapId, int selectedGroup);
    static RoomSetup GetDefaultRoomOptions(int mapId, int selectedGroup);

    static int TotalPlacesBusyInRoom(const RoomListing& room);
    static int TrimmedVehicleCountInRoom(const RoomListing& room);
    static int TotalBotsInRoom(const RoomListing& room);
    bool RoomIsOpenForMe(const RoomListing& room) const;
    static const RoomListing* GetBestRoomFromMatched(const std::vector<const RoomListing*>& rooms,
                                                     const std::string& country);

    /// The lower, the more the room needs a player of that country.
    static int CalcCountryMajorityForRoom(const RoomListing& room, const std::string& country);

    // Countries. Players of a special one get a team of their own.

    void SetSpecialCountries(std::set<std::string> codes) { specialCountries = std::move(codes); }
    bool IfCountryIsSpecial(const std::string& countryCode) const { return specialCountries.contains(countryCode); }
    std::string GetCorrectCountryForTeam(const std::string& countryCode) const;

    // Teams, for the master. A team is 0 or 1, or `NO_TEAM` when there is no place.

    /// Also claims the team for the player's country.
    int GetTeamForNewPlayer(const TankData& data, const std::vector<int>& squadMembers = {});
    int GetTeamIdForNewPlayer(const TankData& data, int squadMembers);
    static void CreateTeamIfNeeded(const std::string& country, int teamId, bool forBot);

    /// With the places that are held for disconnected players.
    std::array<int, 2> CountTeamMembers(bool humansOnly) const;
    static int MaxPlayersPerTeam();
    static int TotalBotsInThisRoom();

    /// Removes that many bots, or none.
    static bool KickBotFromTeam(int teamId, int count);
    static bool CheckRoomCountryInfoArray(const RoomCountryInfo::Teams& teams);
    static bool EmptyTeamsPresent(const RoomCountryInfo::Teams& teams);

    /// The ids of players and bots by team, which the battle's registry keeps.
    OrderedMap<int, std::vector<int>> PlayersCountByTeams;

private:
    bool MakePlace(int teamId, int groupSize) const;

    static inline Ref<MatchMaker> instance;

    Ref<ProfileInfo> profile;
    std::vector<MatchmakerRule> matchmakerRules;
    std::set<std::string> specialCountries;
};
