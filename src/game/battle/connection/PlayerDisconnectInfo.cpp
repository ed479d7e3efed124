/*
 * Turns a held place into wire bytes and back through one shared function, so both directions keep
 * the same field order.
 */
#include "game/battle/connection/PlayerDisconnectInfo.h"

#include "game/core/events/PayloadBytes.h"

#include <bit>

namespace {

void Transfer(PayloadBytes& bytes, PlayerDisconnectInfo& place)
{
    // The float travels as the bit pattern of an int and comes back unchanged.
    int timeBits = std::bit_cast<int>(place.ReconnectTill);
    bytes.BigEndian(place.InnerId, timeBits, place.TeamId);
    place.ReconnectTill = std::bit_cast<float>(timeBits);
}

} // namespace

engine::WireBytes PlayerDisconnectInfo::Serialize(const PlayerDisconnectInfo& place)
{
    // Transfer takes a mutable reference, hence the copy.
    PlayerDisconnectInfo fields = place;
    PayloadBytes writer;
    Transfer(writer, fields);
    return writer.Written();
}

std::shared_ptr<PlayerDisconnectInfo> PlayerDisconnectInfo::Deserialize(const engine::WireBytes& bytes)
{
    const auto place = std::make_shared<PlayerDisconnectInfo>();
    PayloadBytes reader(bytes);
    Transfer(reader, *place);
    return place;
}
