#pragma once

#include "backend/relay/Outlet.h"
#include "backend/relay/Relay.h"

#include <deque>
#include <map>
#include <random>

namespace backend {

/// One direction of the bad network that tests ask for. Each connection's messages keep their order.
class DelayLine {
public:
    /// Takes a message, or none for the end of the connection.
    using Exit = std::function<void(ConnectionId, const std::optional<WireBytes>&)>;

    explicit DelayLine(Exit exit) : exit(std::move(exit)) {}

    /// A lost message that is reliable is not gone: it comes a round trip later, and those behind it wait.
    void SetConditions(RelayConditions value) { conditions = value; }

    void Put(ConnectionId connection, const std::optional<WireBytes>& message, double now);
    void Release(double now);
    void Discard(ConnectionId connection) { lanes.erase(connection); }
    std::optional<double> NextDue() const;

private:
    struct Held {
        double due;
        std::optional<WireBytes> message;
    };

    bool IsLost();

    Exit exit;
    RelayConditions conditions;
    std::map<ConnectionId, std::deque<Held>> lanes;
    std::mt19937 chance; ///< With its fixed seed, the same run loses the same messages.
};

} // namespace backend
