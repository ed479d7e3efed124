#include "game/battle/bonuses/BonusInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        BonusInfo::Serialize(*BonusInfo::Deserialize(engine::WireBytes(data, data + size)));
    } catch (const engine::WireError&) {
        // The realtime client drops such a message.
    }
    return 0;
}
