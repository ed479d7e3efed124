/*
 * Feeds arbitrary bytes to the event decoder and encodes again whatever it accepts.
 */
#include "game/core/events/Dispatcher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Logger::SetPrinting(false);
    try {
        // A false result skips encoding; an exception other than WireError escapes and stops the
        // fuzzer.
        if (const auto envelope = Dispatcher::PhotonEventAdapter::DeserializeAdapter(WireBytes(data, data + size)))
            Dispatcher::PhotonEventAdapter::SerializeAdapter(*envelope);
    } catch (const WireError&) {
        // The realtime client drops such a message.
    }
    return 0;
}
