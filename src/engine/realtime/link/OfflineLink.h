#pragma once

#include "engine/realtime/link/Link.h"

namespace engine {

/// Answers as the relay would answer the only player of a room.
class OfflineLink final : public Link {
public:
    static constexpr int ACTOR = 1;

    void Send(WireBytes bytes) override;
    void Receive(double, std::deque<Arrival>& arrived) override { MoveArrivals(answers, arrived); }

private:
    std::deque<Arrival> answers;
};

} // namespace engine
