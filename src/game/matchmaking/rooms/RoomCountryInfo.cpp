/*
 * Reads the teams of a room from its properties and converts one team to and from bytes. Serialize
 * and Deserialize must handle the same fields in the same order, players first and then
 * countryName, as the calls pass no field names.
 */
#include "game/matchmaking/rooms/RoomCountryInfo.h"

#include "engine/base/Format.h"
#include "game/core/events/PayloadBytes.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/matchmaking/rooms/RoomKeys.h"

RoomCountryInfo::Teams RoomCountryInfo::TeamsOf(const Properties& room)
{
    Teams teams = room.Get(RoomKeys::TEAMS).Or(Teams());
    // A null entry becomes a default team, unclaimed and without players, so callers can
    // dereference every element.
    for (auto& team : teams)
        team = std::make_shared<RoomCountryInfo>(team ? *team : RoomCountryInfo());
    return teams;
}

WireBytes RoomCountryInfo::Serialize(const RoomCountryInfo& team)
{
    constexpr std::size_t SIZE = 10;
    RoomCountryInfo fields = team;
    PayloadBytes writer;
    writer.BigEndian(fields.players);
    writer(fields.countryName);

    WireBytes bytes = writer.Written();
    // Brings short results up to ten bytes: 7 become 10, while 14 stay 14.
    bytes.resize(std::max(SIZE, bytes.size()));
    return bytes;
}

std::shared_ptr<RoomCountryInfo> RoomCountryInfo::Deserialize(const WireBytes& bytes)
{
    const auto team = std::make_shared<RoomCountryInfo>();
    PayloadBytes reader(bytes);
    reader.BigEndian(team->players);
    reader(team->countryName);
    return team;
}

RoomCountryInfo RoomCountryInfo::WithMorePlayers(int delta) const
{
    // A negative delta takes players away: 3 with -1 gives 2.
    return {countryName, WrappingAdd(players, delta)};
}

bool RoomCountryInfo::DoesForCountry(const std::string& countryCode) const
{
    // A shared team accepts any country, without asking MatchMaker.
    return IsShared() || countryName == MatchMaker::Instance()->GetCorrectCountryForTeam(countryCode);
}

std::string RoomCountryInfo::ToString() const
{
    return Format("RoomCountryInfo (country='{0}', players={1})", countryName, players);
}
