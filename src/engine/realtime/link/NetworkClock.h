#pragma once

#include "engine/realtime/wire/Protocol.h"

#include <limits>
#include <optional>

namespace engine {

/// The relay's clock as a client estimates it from its pings. Within a connection it never runs backwards.
class NetworkClock {
public:
    double Now();
    int RoundTripMilliseconds() const;

    /// The first, rough setting of a connection.
    void Restart(double relayTime, double arrivedAt);
    void AddSample(double sentAt, double relayTime, double arrivedAt);
    /// Makes the next sample count, however slow it is.
    void Distrust() { bestRoundTrip = std::numeric_limits<double>::infinity(); }

private:
    double offset = protocol::FIRST_NETWORK_TIME;
    double latest = 0;
    double bestRoundTrip = std::numeric_limits<double>::infinity();
    std::optional<double> meanRoundTrip;
};

} // namespace engine
