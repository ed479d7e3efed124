#include "engine/realtime/WireValue.h"
#include "game/units/core/TankData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::shared_ptr<TankData> record;
    try {
        record = TankData::Deserialize({data, data + size});
    } catch (const engine::WireError&) {
        return 0; // The realtime client creates no unit for such a record.
    }

    // What was accepted must travel on unchanged.
    const engine::WireBytes bytes = TankData::Serialize(*record);
    if (TankData::Serialize(*TankData::Deserialize(bytes)) != bytes)
        std::abort();
    return 0;
}
