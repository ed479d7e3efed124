/*
 * Assigns a joining player or bot to one of two teams and keeps the room's record of their
 * countries. GetTeamForNewPlayer asks GetTeamIdForNewPlayer for a team and then claims it through
 * CreateTeamIfNeeded. Humans may displace bots: MakePlace removes as many as the group lacks
 * places. The counts combine the battle's registry with the places held for disconnected players.
 */
#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/battle/connection/BattleConnectManager.h"
#include "game/bots/BotDispatcher.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/matchmaking/rooms/RoomKeys.h"
#include "game/startup/GameData.h"
#include "game/units/core/TankData.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

int MatchMaker::GetTeamForNewPlayer(const TankData& data, const std::vector<int>& squadMembers)
{
    const int team = GetTeamIdForNewPlayer(data, CountOf(squadMembers));
    // NO_TEAM is negative, so a refused player claims nothing.
    if (team >= 0)
        CreateTeamIfNeeded(GetCorrectCountryForTeam(data.country), team, BotDispatcher::IsBotId(data.playerId));
    return team;
}

int MatchMaker::GetTeamIdForNewPlayer(const TankData& data, int squadMembers)
{
    if (GameData::Mode() != GameMode::Team)
        return 0;
    const Ref<BattleConnectManager> connection = BattleConnectManager::Instance();
    // Someone who returns goes back to his old team before any balance or place is considered, as
    // his place is still counted there.
    if (const auto* earlier = connection ? connection->GetDisconnectInfoForPlayer(data.profileId) : nullptr)
        return earlier->TeamId;
    if (!Realtime::Room().Get(RoomKeys::TEAMS).Is<RoomCountryInfo::Teams>())
        return 0;
    const RoomCountryInfo::Teams teams = RoomCountryInfo::TeamsOf(Realtime::Room().Properties());
    if (!CheckRoomCountryInfoArray(teams))
        return NO_TEAM;

    const bool isBot = BotDispatcher::IsBotId(data.playerId);
    // For a human only humans are weighed, because bots can make way for him; for a bot everyone
    // counts. With 3 against 2 the lighter team is 1, and a tie gives 0.
    const std::array<int, 2> members = CountTeamMembers(!isBot);
    const int lighter = members[0] > members[1] ? 1 : 0;
    if (isBot)
        return lighter;

    const auto takesHim = [&](int team) { return teams[team]->DoesForCountry(data.country); };
    if (IfCountryIsSpecial(data.country)) {
        // A special country gets one candidate, with no fallback if that team is full.
        const int team = takesHim(0) ? 0 : 1;
        return takesHim(team) && MakePlace(team, squadMembers + 1) ? team : NO_TEAM;
    }
    for (const int team : {lighter, 1 - lighter}) {
        // MakePlace may remove bots, so it has to come after the test of the country; otherwise
        // bots would go from a team that cannot take the player.
        if (takesHim(team) && MakePlace(team, squadMembers + 1))
            return team;
    }
    return NO_TEAM;
}

bool MatchMaker::MakePlace(int teamId, int groupSize) const
{
    // Bots occupy places here too. With 5 places per team, 4 members and a group of 3, one place
    // is free and 2 bots have to go.
    const int freePlaces = MaxPlayersPerTeam() - CountTeamMembers(false)[teamId];
    return groupSize <= freePlaces || KickBotFromTeam(teamId, groupSize - freePlaces);
}

void MatchMaker::CreateTeamIfNeeded(const std::string& country, int teamId, bool forBot)
{
    const RoomCountryInfo::Teams teams = RoomCountryInfo::TeamsOf(Realtime::Room().Properties());
    // Only a team still shared can be claimed; one that already has its country stays as it is.
    if (!HasIndex(teams, teamId) || !teams[teamId]->IsShared())
        return;
    // A bot leaves the country open for the first human, though the teams are still written back.
    if (!forBot)
        teams[teamId]->countryName = country;
    Realtime::Room().Set({{RoomKeys::TEAMS, teams}});
}

std::array<int, 2> MatchMaker::CountTeamMembers(bool humansOnly) const
{
    std::array<int, 2> counts = {};
    for (const auto& [team, ids] : PlayersCountByTeams) {
        if (HasIndex(counts, team))
            counts[team] = static_cast<int>(
                std::ranges::count_if(ids, [=](int id) { return !humansOnly || !BotDispatcher::IsBotId(id); }));
    }
    // Held places are added even when only humans are asked for. Any team id other than 0 counts
    // towards team 1.
    for (const auto& held : Realtime::Room().Get(RoomKeys::BUSY_LIST).Or(PlayerDisconnectInfo::List())) {
        if (held)
            ++counts[held->TeamId == 0 ? 0 : 1];
    }
    return counts;
}

int MatchMaker::MaxPlayersPerTeam()
{
    // Integer division drops an odd place: 11 players give 5 per team.
    return GameData::maxPlayers / 2;
}

int MatchMaker::TotalBotsInThisRoom()
{
    if (Realtime::InRoom())
        return Realtime::Room().Get(RoomKeys::BOT_COUNT).Or(0);
    Logger::Error("TotalBotsInThisRoom: there is no room");
    return -1;
}

bool MatchMaker::KickBotFromTeam(int teamId, int count)
{
    // At or below the minimum no bot may go. Outside a room the count is -1, which ends here as
    // well for any minimum from 0 up.
    if (GameData::minBotCount >= TotalBotsInThisRoom())
        return false;

    std::vector<Ref<VehicleController>> bots;
    for (const auto& [id, unit] : BattleController::allVehicles) {
        if (CountOf(bots) < count && unit && unit->IsBot() && unit->TeamId() == teamId)
            bots.push_back(unit);
    }
    // Nothing has been removed yet, so too few bots means that none are lost. Collecting them
    // first also keeps the removal out of the loop over allVehicles.
    if (CountOf(bots) < count)
        return false;
    for (const Ref<VehicleController>& bot : bots)
        BotDispatcher::Instance()->RemoveBot(bot, true);
    return true;
}

bool MatchMaker::CheckRoomCountryInfoArray(const RoomCountryInfo::Teams& teams)
{
    if (teams.size() <= 1)
        Logger::Error(teams.empty() ? "RoomCountryInfo[] is NULL" : "Incorrect RoomCountryInfo[] length");
    return teams.size() > 1;
}

bool MatchMaker::EmptyTeamsPresent(const RoomCountryInfo::Teams& teams)
{
    // A list with fewer than two teams counts as having an empty one, and the check logs it.
    return !CheckRoomCountryInfoArray(teams) || std::ranges::any_of(teams, &RoomCountryInfo::IsShared);
}
