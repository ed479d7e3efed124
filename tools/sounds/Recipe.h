#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sounds {

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise, Rumble, Crackle };

/// A frequency that settles from one value on another. Zero means that there is none.
struct Glide {
    float from = 0;
    float to = 0;
    float seconds = 0;

    explicit operator bool() const { return from > 0; }
    float At(float time) const;
};

struct Wobble {
    float hertz = 0;
    float depth = 0;
};

/// One oscillator with its envelope and filters.
struct Layer {
    Wave wave = Wave::Sine;
    Glide pitch;     ///< Without one, the layer plays the note that it is given.
    float ratio = 1; ///< Multiplies the pitch.
    float at = 0;
    float attack = 0.002f;
    float hold = 0;
    float decay = 0.2f;   ///< Seconds in which it falls by 60 dB.
    bool sustain = false; ///< Holds for the length of its note.
    float gain = 1;
    Glide lowpass;
    Glide highpass;
    Glide bandpass;
    float resonance = 0.707f;
    float drive = 0;
    float detune = 0;    ///< Cents between three copies of the oscillator, which spread from left to right.
    float bellRatio = 0; ///< Frequency modulation that dies with the envelope: bells, metal, electric piano.
    float bellDepth = 0;
    Wobble vibrato; ///< Its depth is in semitones.
    Wobble tremolo; ///< Its depth is from 0 to 1.
};

using Instrument = std::vector<Layer>;
using Instruments = std::map<std::string, Instrument>;

struct Note {
    float start = 0;
    float seconds = 0;
    float hertz = 440;
    float gain = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float pan = 0;
    bool dry = false; ///< Passes by the echo and the reverb, as a bass should.
};

struct Echo {
    float seconds = 0;
    float feedback = 0.3f;
    float mix = 0;
};

struct Reverb {
    float seconds = 1;
    float mix = 0;
};

struct Recipe {
    std::string path; ///< Of the clip among the resources.
    std::vector<Track> tracks;
    int variants = 1;
    bool stereo = false;
    float loopSeconds = 0;
    float drive = 0;
    Echo echo;
    Reverb reverb;
    float peak = 0.8f;
};

/// Both throw an error that names the file and the line.
Instruments ReadInstruments(const std::filesystem::path& file);
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file, Instruments instruments);

} // namespace sounds
