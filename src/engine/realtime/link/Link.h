#pragma once

#include "engine/realtime/WireValue.h"

#include <deque>

namespace engine {

/// A client's way to the relay, for one connection. However it ends, its last message is a `Farewell`.
class Link {
public:
    struct Arrival {
        WireBytes bytes;
        double time = 0; ///< On the real-time clock.
    };

    virtual ~Link() = default;

    virtual void Send(WireBytes bytes) = 0;
    virtual void Flush() {}

    /// What has arrived since the last call. The link ends if the next call takes longer than `keepAliveSeconds`.
    virtual std::deque<Arrival> Receive(double keepAliveSeconds) = 0;

    /// Begins to end the link; what was sent still arrives, provided that it is kept until `IsClosed`.
    virtual void Close() {}
    virtual bool IsClosed() const { return true; }
};

} // namespace engine
