#pragma once

#include "engine/realtime/link/Link.h"

namespace engine {

/// Answers as the relay would answer the only player of a room.
class OfflineLink final : public Link {
public:
    static constexpr int ACTOR = 1;

    void Send(WireBytes bytes) override;
    std::deque<Arrival> Receive(double) override { return std::exchange(answers, {}); }

private:
    std::deque<Arrival> answers;
};

} // namespace engine
