/*
 * Changes a whole stereo signal in place, one effect to a function. Echo, reverb and the removal
 * of the offset first lengthen the signal to give their tails room, and CloseLoop or TrimTail
 * settles the final length afterwards. The echo and the reverb are built on DelayLine, a ring
 * buffer that has to be read before it is written in each frame.
 */
#include "Effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sounds {
namespace {

// A thousandth of the amplitude, or 60 decibels down. Tails are given the time they need to fall
// this far.
constexpr float INAUDIBLE = 0.001f;

float Level(Frame frame)
{
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

float Peak(const Signal& signal)
{
    float peak = 0;
    for (const Frame frame : signal)
        peak = std::max(peak, Level(frame));
    return peak;
}

// Out gives the oldest sample, and In overwrites that one and moves on, so a sample returns after
// exactly `length` calls of In. The length must be at least 1.
class DelayLine {
public:
    explicit DelayLine(size_t length) : samples(length) {}

    size_t Length() const { return samples.size(); }
    float Out() const { return samples[place]; }
    void In(float sample)
    {
        samples[place] = sample;
        place = place + 1 == samples.size() ? 0 : place + 1;
    }

    /// Smears a click into many without changing its tone.
    float Diffuse(float sample)
    {
        constexpr float FEEDBACK = 0.6f;
        const float fed = sample + FEEDBACK * Out();
        // Both uses of Out must see the same old sample, so In comes last. A click of 1 leaves as
        // -0.6 at once, then 0.64 and 0.384, each one length later.
        const float result = Out() - FEEDBACK * fed;
        In(fed);
        return result;
    }

private:
    std::vector<float> samples;
    size_t place = 0;
};

/// Eight delay lines that feed each other through a reflection matrix.
class Room {
public:
    explicit Room(float seconds)
    {
        // The lengths are primes, so the repeats of different lines seldom coincide and ring as a
        // tone.
        for (const size_t length : {1009, 1327, 1657, 1993, 2347, 2719, 3109, 3541}) {
            // The gain for one pass, chosen so that the passes made in `seconds` multiply to a
            // thousandth. A line a tenth as long as that time keeps about 0.5 on each pass, and
            // 0.5 to the tenth power is about 0.001.
            const float kept = std::pow(INAUDIBLE, static_cast<float>(length) / (seconds * SAMPLE_RATE));
            walls.push_back({DelayLine(length), kept});
        }
    }

    Frame Next(float sample)
    {
        constexpr float BRIGHTNESS = 0.45f;
        for (DelayLine& diffuser : diffusers)
            sample = diffuser.Diffuse(sample);

        float sum = 0;
        for (Wall& wall : walls) {
            // Moves only part of the way to the new value, which dulls the sound a little more on
            // each pass.
            wall.dulled += BRIGHTNESS * (wall.line.Out() * wall.kept - wall.dulled);
            sum += wall.dulled;
        }
        Frame heard;
        for (size_t i = 0; i < walls.size(); ++i) {
            Wall& wall = walls[i];
            (i % 2 ? heard.left : heard.right) += i % 4 < 2 ? wall.dulled : -wall.dulled;
            // Taking a quarter of the sum from each of the eight lines reflects the vector without
            // changing its energy, so the decay is left to `kept` and the dulling. It needs the
            // full sum, hence the second loop.
            wall.line.In(sample + wall.dulled - sum * 2 / static_cast<float>(walls.size()));
        }
        return heard * 0.5f;
    }

private:
    struct Wall {
        DelayLine line;
        float kept;
        float dulled = 0;
    };

    std::array<DelayLine, 4> diffusers{DelayLine(113), DelayLine(199), DelayLine(337), DelayLine(521)};
    std::vector<Wall> walls;
};

} // namespace

void Drive(Signal& signal, float amount)
{
    const float peak = Peak(signal);
    // The peak is a divisor, so silence is left as it is.
    if (amount == 0 || peak == 0)
        return;
    // Scaling to the peak and back makes the effect independent of loudness. With an amount of 2,
    // a peak of 0.5 becomes tanh(2) * 0.5, about 0.48, while quiet parts nearly double.
    for (Frame& frame : signal)
        frame = Frame{std::tanh(frame.left / peak * amount), std::tanh(frame.right / peak * amount)} * peak;
}

void AddEcho(Signal& signal, const Echo& echo)
{
    if (echo.mix == 0)
        return;
    const size_t delay = FramesIn(echo.seconds);
    // Counts the repeats until one is inaudible: a feedback of 0.5 gives about 11. The maximum
    // avoids the logarithm of 0, and feedback must stay below 1, where the divisor would be zero.
    const float repeats = 1 + std::log(INAUDIBLE) / std::log(std::max(echo.feedback, INAUDIBLE));
    signal.resize(signal.size() + FramesIn(echo.seconds * repeats));

    // Each repeat is duller than the last, and changes sides.
    constexpr float BRIGHTNESS = 0.3f;
    DelayLine left(delay), right(delay);
    Frame dulled;
    for (Frame& frame : signal) {
        dulled += Frame{left.Out() - dulled.left, right.Out() - dulled.right} * BRIGHTNESS;
        // The lines take the frame before the echo is added to it. Otherwise `mix` would feed back
        // as well.
        left.In(frame.right + dulled.right * echo.feedback);
        right.In(frame.left + dulled.left * echo.feedback);
        frame += dulled * echo.mix;
    }
}

void AddReverb(Signal& signal, const Reverb& reverb)
{
    if (reverb.mix == 0)
        return;
    signal.resize(signal.size() + FramesIn(reverb.seconds));
    Room room(reverb.seconds);
    for (Frame& frame : signal)
        frame += room.Next((frame.left + frame.right) / 2) * reverb.mix;
}

void RemoveOffset(Signal& signal)
{
    // A share per frame, so its pitch depends on the sample rate and it has to change with that.
    constexpr float TWENTY_HERTZ = 0.00285f;
    // The running offset is still being subtracted when the sound ends, and the added silence lets
    // it die away instead of breaking off.
    signal.resize(signal.size() + FramesIn(0.05f));
    Frame offset;
    for (Frame& frame : signal) {
        frame += offset * -1;
        offset += frame * TWENTY_HERTZ;
    }
}

void CloseLoop(Signal& signal, float seconds)
{
    const size_t length = FramesIn(seconds);
    // With a length of 100, frame 250 is added to frame 50. A tail longer than the loop wraps
    // several times, and a signal shorter than the loop is filled with silence below.
    for (size_t i = length; i < signal.size(); ++i)
        signal[i % length] += signal[i];
    signal.resize(length);
}

void TrimTail(Signal& signal)
{
    const float floor = Peak(signal) * INAUDIBLE * 2;
    // One frame is always kept, even of pure silence, where the floor is 0 and every frame lies on
    // it.
    while (signal.size() > 1 && Level(signal.back()) <= floor)
        signal.pop_back();

    // A very short sound fades over its last quarter at most, so that its start stays untouched.
    const size_t fade = std::min(signal.size() / 4, FramesIn(0.02f));
    for (size_t i = 0; i < fade; ++i) {
        Frame& frame = signal[signal.size() - 1 - i];
        // i counts from the end, so the very last frame is multiplied by 0.
        frame = frame * (static_cast<float>(i) / static_cast<float>(fade));
    }
}

void Normalise(Signal& signal, float peak)
{
    const float present = Peak(signal);
    if (present == 0)
        return;
    for (Frame& frame : signal)
        frame = frame * (peak / present);
}

} // namespace sounds
