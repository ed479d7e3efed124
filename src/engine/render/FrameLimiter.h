#pragma once

#include <chrono>

namespace engine {

/// Works out when frames may end so that they come at a steady rate.
class FrameLimiter {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// When the frame whose work ended at `now` should end. Late frames are not made up for by quick ones.
    Moment EndOfFrame(Moment now, double framesPerSecond)
    {
        const auto length =
            std::chrono::duration_cast<Moment::duration>(std::chrono::duration<double>(1 / framesPerSecond));
        lastEnd = std::max(now, lastEnd + length);
        return lastEnd;
    }

private:
    Moment lastEnd;
};

} // namespace engine
