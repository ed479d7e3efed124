/*
 * Turns recipe files into sound files. For each recipe Make chooses the names and pitches of its
 * variants, Synthesise performs the tracks and runs the effects in a fixed order, and Write picks
 * the format and stores the result. Errors travel as exceptions up to main, which prints them and
 * returns a failing code.
 */
#include "Effects.h"
#include "Recipe.h"
#include "Voice.h"

#include <fmt/format.h>
#include <memory>
#include <sndfile.h>
#include <stdexcept>

using namespace sounds;

namespace {

/// Variants lie up to this share above and below the recipe's frequencies.
constexpr float VARIANT_SPREAD = 0.06f;

// Mixes the voices of either the dry or the other tracks. The generator is passed on from voice to
// voice, so the order of tracks, notes and layers decides which random numbers each one gets.
Signal Perform(const Recipe& recipe, bool dry, float colour, std::mt19937& random)
{
    Signal signal;
    for (const Track& track : recipe.tracks) {
        if (track.dry != dry)
            continue;
        for (const Note& note : track.notes) {
            for (const Layer& layer : track.instrument)
                AddVoice(signal, layer, note, track.pan, colour, random);
        }
    }
    return signal;
}

Signal Synthesise(const Recipe& recipe, const std::string& name, float colour)
{
    // Seeding by name gives a sound the same random numbers on every run, and gives each numbered
    // variant different ones.
    std::seed_seq seed(name.begin(), name.end());
    std::mt19937 random(seed);

    Signal signal = Perform(recipe, false, colour, random);
    Drive(signal, recipe.drive);
    AddEcho(signal, recipe.echo);
    AddReverb(signal, recipe.reverb);

    // Dry tracks are performed after the effects have run, so drive, echo and reverb do not touch
    // them.
    const Signal dry = Perform(recipe, true, colour, random);
    signal.resize(std::max(signal.size(), dry.size()));
    for (size_t i = 0; i < dry.size(); ++i)
        signal[i] += dry[i];

    // Both sides get the sum, so Write can take the left one alone for a mono file. The sum may be
    // louder than either side, which Normalise evens out at the end.
    if (!recipe.stereo) {
        for (Frame& frame : signal)
            frame.left = frame.right = frame.left + frame.right;
    }
    // This lengthens the signal, so it comes before the loop is closed or the tail cut. Normalise
    // comes last, because the steps before it change the peak.
    RemoveOffset(signal);
    if (recipe.loopSeconds > 0)
        CloseLoop(signal, recipe.loopSeconds);
    else
        TrimTail(signal);
    Normalise(signal, recipe.peak);
    return signal;
}

/// Longer sounds, the music above all, are compressed: the game keeps a clip as its file holds it.
constexpr float LONGEST_UNCOMPRESSED = 10;
constexpr double VORBIS_QUALITY = 0.5;

/// Writes `path` and an extension, and removes the same sound in the other format, which would hide it.
void Write(std::filesystem::path file, const Signal& signal, bool stereo)
{
    // A sound of exactly ten seconds is still written uncompressed.
    const bool compressed = std::ssize(signal) > LONGEST_UNCOMPRESSED * SAMPLE_RATE;
    // concat appends the extension, where replace_extension would cut a name that contains a dot.
    std::filesystem::remove(std::filesystem::path(file).concat(compressed ? ".wav" : ".ogg"));
    file.concat(compressed ? ".ogg" : ".wav");

    std::vector<float> samples;
    for (const Frame frame : signal) {
        samples.push_back(frame.left);
        if (stereo)
            samples.push_back(frame.right);
    }

    std::filesystem::create_directories(file.parent_path());
    SF_INFO format{.samplerate = SAMPLE_RATE,
                   .channels = stereo ? 2 : 1,
                   .format = compressed ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> stream(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    if (stream && compressed) {
        double quality = VORBIS_QUALITY;
        // The quality has to be set before the first samples are written.
        sf_command(stream.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    }
    // sf_write_float counts single samples, not frames, so the comparison holds for mono and
    // stereo. After a failed open the stream is null, and sf_strerror then tells why the opening
    // failed.
    if (!stream || sf_write_float(stream.get(), samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), sf_strerror(stream.get())));
}

void Make(const Recipe& recipe, const std::filesystem::path& folder)
{
    const bool varied = recipe.variants > 1;
    for (int variant = 0; variant < recipe.variants; ++variant) {
        const std::string name = varied ? fmt::format("{}{}", recipe.path, variant + 1) : recipe.path;
        // Spreads the variants evenly from -1 to 1: three of them get the factors 0.94, 1 and
        // 1.06. A single one keeps the recipe's pitch, which also avoids dividing by zero.
        const float place =
            varied ? 2.0f * static_cast<float>(variant) / static_cast<float>(recipe.variants - 1) - 1 : 0;
        Write(folder / name, Synthesise(recipe, name, 1 + place * VARIANT_SPREAD), recipe.stereo);
    }
}

} // namespace

int main(int count, char** arguments)
{
    if (count != 4) {
        fmt::print(stderr, "usage: make-sounds INSTRUMENTS RECIPES FOLDER\n");
        // Wrong usage gives 2, to tell it from a failure during the work, which gives 1.
        return 2;
    }
    try {
        for (const Recipe& recipe : ReadRecipes(arguments[2], ReadInstruments(arguments[1])))
            Make(recipe, arguments[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
