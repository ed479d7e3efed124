/*
 * Reads the input as two kinds of record in turn and writes back what was read.
 */
#include "game/battle/connection/PlayerDisconnectInfo.h"
#include "game/matchmaking/rooms/RoomCountryInfo.h"

namespace {

template <class Record>
void ReadAndWrite(const engine::WireBytes& bytes)
try {
    Record::Serialize(*Record::Deserialize(bytes));
} catch (const engine::WireError&) {
    // The realtime client drops such a message.
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const engine::WireBytes bytes(data, data + size);
    // A WireError ends inside ReadAndWrite, so the second type still reads the same bytes.
    ReadAndWrite<RoomCountryInfo>(bytes);
    ReadAndWrite<PlayerDisconnectInfo>(bytes);
    return 0;
}
