/*
 * Holds stereo sound as a row of frames at one fixed sample rate, and turns seconds into frame
 * counts.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace sounds {

constexpr int SAMPLE_RATE = 44100;

struct Frame {
    float left = 0;
    float right = 0;

    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    void operator+=(Frame other)
    {
        left += other.left;
        right += other.right;
    }
};

using Signal = std::vector<Frame>;

// Rounds to the nearest frame: 0.002 s is 88.2 frames and gives 88. `seconds` must not be
// negative.
inline size_t FramesIn(float seconds)
{
    return static_cast<size_t>(static_cast<double>(seconds) * SAMPLE_RATE + 0.5);
}

} // namespace sounds
