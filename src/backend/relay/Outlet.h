#pragma once

#include "engine/realtime/link/Transport.h"
#include "engine/realtime/wire/Protocol.h"

#include <stdexcept>

namespace backend {

using engine::ConnectionId;
using engine::DisconnectReason;
using engine::WireBytes;
namespace protocol = engine::protocol;

/// Where the relay's messages go. Neither call comes back into its caller.
class Outlet {
public:
    virtual void Send(ConnectionId connection, const WireBytes& bytes) = 0;
    /// After what was sent has arrived.
    virtual void Close(ConnectionId connection) = 0;

protected:
    ~Outlet() = default;
};

/// Ends the connection whose message is being handled. It is thrown before that message has changed anything.
struct TurnAway {
    DisconnectReason reason = DisconnectReason::BrokeRules;
};

inline void Demand(bool condition, DisconnectReason reason = DisconnectReason::BrokeRules)
{
    if (!condition)
        throw TurnAway{reason};
}

} // namespace backend
