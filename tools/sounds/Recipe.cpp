/*
 * Turns recipe files into the values from which sounds are made. Each entry point loads a file as
 * a tree of nodes, and a chain of readers walks down it, from sounds through tracks and phrases to
 * layers and glides. Instruments are gathered before the sounds, because a track looks its
 * instrument up by name and keeps a copy. Lengths given in beats become seconds on the way, so the
 * tempo is read before them. A mistake ends the reading through Node::Fail.
 */
#include "Recipe.h"

#include "Node.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <sstream>

namespace sounds {
namespace {

constexpr float MAX_SECONDS = 300;
constexpr float MAX_HERTZ = 20000;
constexpr float SOFT_HIT = 0.45f;

/// "A4" is 440 Hz; "F#3" and "Bb2" are a semitone above and below their letters.
float NoteHertz(std::string_view name, const Node& where)
{
    // A letter's place in this string is its number of semitones above C; the blanks stand for the
    // black keys.
    constexpr std::string_view SCALE = "C D EF G A B";
    const size_t letter = name.empty() ? SCALE.npos : SCALE.find(name[0]);
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == SCALE.npos || (name.size() != 2 && !altered) ||
        !std::isdigit(static_cast<unsigned char>(name.back())))
        where.Fail(fmt::format("'{}' is not a note such as C4, F#3 or Bb2", name));

    // Counts semitones from C0: A4 is 9 + 12 * 4 = 57, and Bb2 is 11 - 1 + 24 = 34, thus 23 below
    // A4 and about 116.5 Hz. Cb4 falls to 47, which is B3.
    const int semitone =
        static_cast<int>(letter) + (altered ? (name[1] == '#' ? 1 : -1) : 0) + 12 * (name.back() - '0');
    constexpr int A4 = 57;
    return 440 * std::exp2(static_cast<float>(semitone - A4) / 12);
}

float ReadHertz(const Node& node)
{
    const bool isNote = !node.text.empty() && std::isalpha(static_cast<unsigned char>(node.text[0]));
    const float hertz = isNote ? NoteHertz(node.text, node) : node.Number();
    // Zero must not pass: a glide that starts at 0 counts as absent, and Glide::At divides by its
    // end.
    if (hertz <= 0 || hertz > MAX_HERTZ)
        node.Fail(fmt::format("a frequency is above 0 and at most {} Hz", MAX_HERTZ));
    return hertz;
}

// No node gives the zero glide, which tests false. A single value gives one that stays put: with 0
// seconds, Glide::At returns its end from the first moment.
Glide ReadGlide(const Node* node)
{
    if (!node)
        return {};
    if (node->items.empty())
        return {ReadHertz(*node), ReadHertz(*node), 0};
    if (node->items.size() != 3)
        node->Fail("a glide is [from, to, seconds]");
    return {ReadHertz(node->items[0]), ReadHertz(node->items[1]), node->items[2].Number()};
}

void ReadPair(const Node* node, float& first, float& second)
{
    if (!node)
        return;
    if (node->items.size() != 2)
        node->Fail(fmt::format("'{}' is a list of two numbers", node->key));
    first = node->items[0].Number();
    second = node->items[1].Number();
}

Wave ReadWave(const Node& node)
{
    static const std::map<std::string, Wave> WAVES = {
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},       {"square", Wave::Square},
        {"pluck", Wave::Pluck}, {"noise", Wave::Noise},       {"rumble", Wave::Rumble}, {"crackle", Wave::Crackle}};
    const auto found = WAVES.find(node.text);
    if (found == WAVES.end())
        node.Fail(fmt::format("there is no wave '{}'", node.text));
    return found->second;
}

Layer ReadLayer(const Node& node)
{
    node.AllowOnly({"wave", "pitch", "ratio", "at", "attack", "hold", "decay", "sustain", "gain", "lowpass", "highpass",
                    "bandpass", "resonance", "drive", "detune", "bell", "vibrato", "tremolo"});
    Layer layer{.wave = ReadWave(node.Require("wave")), .pitch = ReadGlide(node.Find("pitch"))};
    node.Read("ratio", layer.ratio, 0.01f, 32);
    node.Read("at", layer.at, 0, MAX_SECONDS);
    node.Read("attack", layer.attack, 0.0001f, MAX_SECONDS);
    node.Read("hold", layer.hold, 0, MAX_SECONDS);
    // Envelope divides by the decay and Filter::Tune by the resonance, so both ranges begin above
    // 0.
    node.Read("decay", layer.decay, 0.001f, MAX_SECONDS);
    node.Read("sustain", layer.sustain);
    node.Read("gain", layer.gain, 0, 100);
    layer.lowpass = ReadGlide(node.Find("lowpass"));
    layer.highpass = ReadGlide(node.Find("highpass"));
    layer.bandpass = ReadGlide(node.Find("bandpass"));
    node.Read("resonance", layer.resonance, 0.3f, 50);
    node.Read("drive", layer.drive, 0, 50);
    node.Read("detune", layer.detune, 0, 100);
    ReadPair(node.Find("bell"), layer.bellRatio, layer.bellDepth);
    ReadPair(node.Find("vibrato"), layer.vibrato.hertz, layer.vibrato.depth);
    ReadPair(node.Find("tremolo"), layer.tremolo.hertz, layer.tremolo.depth);
    return layer;
}

Instrument ReadInstrument(const Node& node)
{
    Instrument instrument;
    for (const Node& layer : node.items)
        instrument.push_back(ReadLayer(layer));
    return instrument;
}

// An instrument replaces an earlier one of the same name. ReadRecipes works on its own copy of the
// map, so there the replacement holds for that file's sounds alone.
void AddInstruments(const Node& root, Instruments& instruments)
{
    if (const Node* list = root.Find("instruments")) {
        for (const Node& instrument : list->items)
            instruments[instrument.key] = ReadInstrument(instrument);
    }
}

// One pass through a track's notes, with starts counted from 0. The length includes the rests, so
// that repeats follow at the right distance.
struct Phrase {
    std::vector<Note> notes;
    float seconds = 0;
};

// Makes copies of `note`, which brings the start and the length. A hit, "x" or "o", sets only the
// gain and keeps the pitch; "C4+E4+G4" gives three notes that start together.
std::vector<Note> ReadChord(const std::string& word, Note note, const Node& where)
{
    if (word == "x" || word == "o") {
        note.gain = word == "x" ? 1 : SOFT_HIT;
        return {note};
    }
    std::vector<Note> chord;
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');) {
        note.hertz = NoteHertz(name, where);
        chord.push_back(note);
    }
    return chord;
}

// Each word but "|" takes one step. With steps of 0.5 s, "C4+E4 - . G4" gives C4 and E4 from 0 for
// 1 s, a rest, and G4 from 1.5 s for 0.5 s; the phrase lasts 2 s.
Phrase ReadPhrase(const Node& node, float stepSeconds)
{
    Phrase phrase;
    size_t firstSounding = 0;
    std::istringstream words(node.text);
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        if (word == "-") {
            for (size_t i = firstSounding; i < phrase.notes.size(); ++i)
                phrase.notes[i].seconds += stepSeconds;
        } else {
            // A "-" lengthens the notes from here on. A rest moves this past the last note as
            // well, so that a "-" after it only passes time.
            firstSounding = phrase.notes.size();
            if (word != ".") {
                for (const Note& note : ReadChord(word, {.start = phrase.seconds, .seconds = stepSeconds}, node))
                    phrase.notes.push_back(note);
            }
        }
        phrase.seconds += stepSeconds;
    }
    return phrase;
}

Track ReadTrack(const Node& node, const Instruments& instruments, float beatSeconds)
{
    node.AllowOnly({"play", "notes", "step", "from", "times", "transpose", "gain", "pan", "dry"});
    const Node& name = node.Require("play");
    const auto instrument = instruments.find(name.text);
    if (instrument == instruments.end())
        name.Fail(fmt::format("there is no instrument '{}'", name.text));

    float step = 1, from = 0, times = 1, transpose = 0, gain = 1;
    Track track{.instrument = instrument->second};
    node.Read("step", step, 0.001f, 64);
    node.Read("from", from, 0, MAX_SECONDS / beatSeconds);
    node.Read("times", times, 1, 1000);
    node.Read("transpose", transpose, -48, 48);
    node.Read("gain", gain, 0, 100);
    node.Read("pan", track.pan, -1, 1);
    node.Read("dry", track.dry);

    const Node* notes = node.Find("notes");
    // A track without notes is struck once.
    const Phrase phrase = ReadPhrase(notes ? *notes : Node{.text = "x"}, step * beatSeconds);
    if (phrase.seconds * times > MAX_SECONDS)
        node.Fail(fmt::format("a track lasts at most {} s", MAX_SECONDS));
    for (float round = 0; round < times; ++round) {
        for (Note note : phrase.notes) {
            note.start += from * beatSeconds + round * phrase.seconds;
            // Twelve semitones double the pitch. A layer with a pitch of its own does not hear
            // this, since AddCopy then passes over the note's.
            note.hertz *= std::exp2(transpose / 12);
            note.gain *= gain;
            track.notes.push_back(note);
        }
    }
    return track;
}

void ReadEffects(const Node& node, Recipe& recipe, float beatSeconds)
{
    node.Read("drive", recipe.drive, 0, 50);
    node.Read("peak", recipe.peak, 0.001f, 1);
    if (const Node* echo = node.Find("echo")) {
        echo->AllowOnly({"after", "feedback", "mix"});
        // The echo follows the tempo: a quarter of a beat by default, which is 0.125 s at a tempo
        // of 120. The reverb's length is in plain seconds.
        float beats = 0.25f;
        echo->Read("after", beats, 0.01f, 4);
        recipe.echo.seconds = beats * beatSeconds;
        echo->Read("feedback", recipe.echo.feedback, 0, 0.9f);
        echo->Read("mix", recipe.echo.mix, 0, 1);
    }
    if (const Node* reverb = node.Find("reverb")) {
        reverb->AllowOnly({"seconds", "mix"});
        reverb->Read("seconds", recipe.reverb.seconds, 0.05f, 20);
        reverb->Read("mix", recipe.reverb.mix, 0, 1);
    }
}

Recipe ReadRecipe(const Node& node, const Instruments& instruments)
{
    node.AllowOnly({"layers", "tracks", "tempo", "loop", "variants", "stereo", "drive", "echo", "reverb", "peak"});
    // The key becomes the clip's path, so it must be relative and may not climb to a parent
    // folder. Any ".." is refused, even inside a name.
    if (node.key.empty() || node.key.starts_with('/') || node.key.find("..") != std::string::npos)
        node.Fail("a sound is named by its path among the resources");

    float tempo = 60, loopBeats = 0, variants = 1;
    node.Read("tempo", tempo, 20, 400);
    const float beatSeconds = 60 / tempo;
    node.Read("loop", loopBeats, 0.01f, MAX_SECONDS / beatSeconds);
    node.Read("variants", variants, 1, 16);

    Recipe recipe{.path = node.key, .variants = static_cast<int>(variants), .loopSeconds = loopBeats * beatSeconds};
    node.Read("stereo", recipe.stereo);
    ReadEffects(node, recipe, beatSeconds);
    // Bare layers become a track with one default note: 440 Hz at full gain from 0. It lasts 0
    // seconds, so `sustain` adds nothing to a layer's hold.
    if (const Node* layers = node.Find("layers"))
        recipe.tracks.push_back({.instrument = ReadInstrument(*layers), .notes = {Note{}}});
    if (const Node* tracks = node.Find("tracks")) {
        for (const Node& track : tracks->items)
            recipe.tracks.push_back(ReadTrack(track, instruments, beatSeconds));
    }
    if (recipe.tracks.empty())
        node.Fail("a sound needs layers or tracks");
    return recipe;
}

} // namespace

// Moves by ratio, fast at first and slower towards the end. From 800 to 200 Hz in 1 s, it is at
// 200 * 4^0.25, about 283 Hz, after 0.5 s. A glide of 0 seconds returns before the division by its
// length.
float Glide::At(float time) const
{
    if (time >= seconds)
        return to;
    const float left = 1 - time / seconds;
    return to * std::pow(from / to, left * left);
}

Instruments ReadInstruments(const std::filesystem::path& file)
{
    const Node root = Node::Load(file);
    root.AllowOnly({"instruments"});
    Instruments instruments;
    AddInstruments(root, instruments);
    return instruments;
}

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file, Instruments instruments)
{
    const Node root = Node::Load(file);
    root.AllowOnly({"instruments", "sounds"});
    AddInstruments(root, instruments);

    std::vector<Recipe> recipes;
    for (const Node& sound : root.Require("sounds").items)
        recipes.push_back(ReadRecipe(sound, instruments));
    return recipes;
}

} // namespace sounds
