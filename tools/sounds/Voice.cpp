/*
 * Renders one layer of one note and adds it to a stereo signal. AddVoice decides how many copies
 * of the oscillator sound. For each, AddCopy takes sample after sample through the oscillator, the
 * filters, the envelope, the drive and the tremolo, and spreads it over both sides. Pitch and
 * cut-offs are refreshed more rarely than that. All randomness comes from the caller's generator,
 * so the order of the draws shapes the result.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Stays below half the sample rate, where the tangent in Filter::Tune would run to infinity.
constexpr float HIGHEST_HERTZ = SAMPLE_RATE * 0.45f;
// The natural logarithm of 1000: exp(-6.908) is a thousandth, or -60 dB.
constexpr float SIXTY_DECIBELS = 6.908f;
/// Glides and vibrato move once in this many frames.
constexpr size_t CONTROL_PERIOD = 16;

float Signed(std::mt19937& random)
{
    return static_cast<float>(random()) / 2147483648.0f - 1;
}

/// Rounds the jump of a saw or square over two samples; a bare jump aliases into a harsh whistle.
float Rounding(float phase, float step)
{
    // A saw just before its wrap becomes 1 - 1 = 0 and just after it -1 + 1 = 0, so the two sides
    // meet.
    if (phase < step)
        return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

// Keeps references to the layer and the generator, which must outlive it. Phases count cycles,
// from 0 to 1, and add up step by step, so that a change of pitch bends the wave without a jump.
class Oscillator {
public:
    Oscillator(const Layer& layer, float startPhase, std::mt19937& random)
        : layer(layer), random(random), phase(startPhase)
    {
    }

    float Next(float hertz, float envelope)
    {
        const float step = std::min(hertz, HIGHEST_HERTZ) / SAMPLE_RATE;
        const float sample = Shape(step, envelope);
        phase = Fraction(phase + step);
        bellPhase = Fraction(bellPhase + step * layer.bellRatio);
        return sample;
    }

private:
    static float Fraction(float value) { return value - std::floor(value); }

    float Shape(float step, float envelope)
    {
        switch (layer.wave) {
        case Wave::Sine:
            return std::sin(2 * PI * phase + layer.bellDepth * envelope * std::sin(2 * PI * bellPhase));
        case Wave::Triangle:
            return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
        case Wave::Saw:
            return 2 * phase - 1 - Rounding(phase, step);
        case Wave::Square:
            return (phase < 0.5f ? 1 : -1) + Rounding(phase, step) - Rounding(Fraction(phase + 0.5f), step);
        case Wave::Pluck:
            return Pluck(step);
        case Wave::Noise:
            return Signed(random);
        case Wave::Rumble:
            memory = 0.992f * memory + 0.11f * Signed(random);
            return memory;
        case Wave::Crackle:
            // Grains at random moments, as many a second as the pitch says.
            memory = std::abs(Signed(random)) < step ? std::abs(Signed(random)) * 2 : memory * 0.985f;
            return memory * Signed(random);
        }
        return 0;
    }

    /// A burst of noise that circles in a string and loses its overtones on each round.
    float Pluck(float step)
    {
        // The first step fixes the string's length, so later changes of pitch do not reach a
        // pluck. At 440 Hz the period is 100.23 samples; less the half it is 99.73, of which the
        // string takes 99 and the filter 0.73.
        if (string.empty()) {
            // The averaging below delays by half a sample and the tuning filter by the rest of the period.
            const float period = 1 / step - 0.5f;
            string.resize(std::max<size_t>(2, static_cast<size_t>(period - 0.1f)));
            const float rest = std::max(0.1f, period - static_cast<float>(string.size()));
            tuning = (1 - rest) / (1 + rest);
            std::ranges::generate(string, [&] { return Signed(random); });
        }
        const float sample = string[place];
        const float softened = (sample + memory) / 2;
        // An all-pass filter: it delays by the fraction and leaves the loudness of the overtones
        // alone. It needs the previous input, so `tunedIn` changes after it.
        tunedOut = tuning * (softened - tunedOut) + tunedIn;
        tunedIn = softened;
        memory = sample;
        string[place] = tunedOut;
        place = (place + 1) % string.size();
        return sample;
    }

    const Layer& layer;
    std::mt19937& random;
    float phase;
    float bellPhase = 0;
    // Pluck keeps its last sample here, Rumble its running sum and Crackle the loudness of its
    // grain.
    float memory = 0;
    std::vector<float> string;
    size_t place = 0;
    float tuning = 0;
    float tunedIn = 0;
    float tunedOut = 0;
};

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    void Tune(float hertz, float resonance)
    {
        slope = std::tan(PI * std::min(hertz, HIGHEST_HERTZ) / SAMPLE_RATE);
        damping = 1 / resonance;
    }

    Bands Split(float sample)
    {
        // `high` is solved first, because the new band and low follow from it.
        const float high = (sample - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        // Scaled by the damping, the band passes its centre at a gain of 1 whatever the resonance.
        return {low, band * damping, high};
    }

private:
    float slope = 0;
    float damping = 1;
    float bandState = 0;
    float lowState = 0;
};

// Runs up to three filters in a row. An absent one is tuned to 0 Hz, but Pass goes round it.
class Filters {
public:
    Filters(const Layer& layer, float colour) : layer(layer), colour(colour) {}

    void Tune(float time)
    {
        low.Tune(layer.lowpass.At(time) * colour, layer.resonance);
        band.Tune(layer.bandpass.At(time) * colour, layer.resonance);
        high.Tune(layer.highpass.At(time) * colour, layer.resonance);
    }

    float Pass(float sample)
    {
        if (layer.lowpass)
            sample = low.Split(sample).low;
        if (layer.bandpass)
            sample = band.Split(sample).band;
        if (layer.highpass)
            sample = high.Split(sample).high;
        return sample;
    }

private:
    const Layer& layer;
    float colour;
    Filter low, band, high;
};

// Rises in a straight line, stays at 1 for `hold`, then falls exponentially. With a decay of 0.2 s
// it is at exp(-3.454), about 0.032, after 0.1 s of falling.
float Envelope(const Layer& layer, float hold, float time)
{
    if (time < layer.attack)
        return time / layer.attack;
    const float fallen = std::max(0.0f, time - layer.attack - hold) / layer.decay;
    return std::exp(-SIXTY_DECIBELS * fallen);
}

float Swing(const Wobble& wobble, float time)
{
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(2 * PI * wobble.hertz * time);
}

struct Copy {
    float cents = 0;
    float pan = 0;
    float gain = 1;
    float phase = 0;
};

void AddCopy(Signal& signal, const Layer& layer, const Note& note, const Copy& copy, float colour, std::mt19937& random)
{
    // A sustained note starts to decay when its length is over: 0.5 s with an attack of 0.002 s
    // holds for 0.498 s. For a note shorter than the attack the difference is negative, and the
    // layer's own hold wins.
    const float hold = layer.sustain ? std::max(layer.hold, note.seconds - layer.attack) : layer.hold;
    const size_t first = FramesIn(note.start + layer.at);
    const size_t count = FramesIn(layer.attack + hold + layer.decay);
    signal.resize(std::max(signal.size(), first + count));

    // Keeps the power equal from left to right: the middle gives cos and sin of 45 degrees, 0.707
    // on each side. The clamp is for detuned copies, which AddVoice may place beyond the edge.
    const float angle = (std::clamp(copy.pan, -1.0f, 1.0f) + 1) * PI / 4;
    const Frame sides = Frame{std::cos(angle), std::sin(angle)} * (layer.gain * note.gain * copy.gain);
    Oscillator oscillator(layer, copy.phase, random);
    Filters filters(layer, colour);
    float hertz = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / SAMPLE_RATE;
        // True for the first frame, so that pitch and filters are set before a sample needs them.
        if (i % CONTROL_PERIOD == 0) {
            const float semitones = copy.cents / 100 + Swing(layer.vibrato, time);
            hertz =
                (layer.pitch ? layer.pitch.At(time) : note.hertz) * layer.ratio * colour * std::exp2(semitones / 12);
            filters.Tune(time);
        }
        const float envelope = Envelope(layer, hold, time);
        float sample = filters.Pass(oscillator.Next(hertz, envelope)) * envelope;
        // Dividing by tanh(drive) keeps a sample of 1 at 1; with no drive it would be 0 / 0.
        // Coming after the envelope, the drive bites less as the note fades.
        if (layer.drive > 0)
            sample = std::tanh(sample * layer.drive) / std::tanh(layer.drive);
        signal[first + i] += sides * (sample * (1 + Swing(layer.tremolo, time)));
    }
}

} // namespace

void AddVoice(Signal& signal, const Layer& layer, const Note& note, float pan, float colour, std::mt19937& random)
{
    if (layer.detune == 0) {
        AddCopy(signal, layer, note, {.pan = pan}, colour, random);
        return;
    }
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        // Random phases keep the copies from starting in step. Signed can return exactly 1 or -1,
        // and the 0.99 holds the phase below 1.
        const Copy copy{side * layer.detune, pan + side * 0.7f, 0.55f, std::abs(Signed(random)) * 0.99f};
        AddCopy(signal, layer, note, copy, colour, random);
    }
}

} // namespace sounds
