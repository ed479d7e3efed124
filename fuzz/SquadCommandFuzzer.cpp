/*
 * Decodes the input as a squad command and checks that it survives being written and read again.
 */
#include "game/matchmaking/squads/room/SendData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::shared_ptr<SendData> command;
    try {
        command = SendData::DeserializeMethod({data, data + size});
    } catch (const engine::WireError&) {
        return 0;
    }

    // Outside the try, so a WireError here goes uncaught and counts as a failure.
    const auto again = SendData::DeserializeMethod(SendData::SerializeMethod(*command));
    if (again->data != command->data || again->HasFittingData() != command->HasFittingData())
        std::abort();
    return 0;
}
