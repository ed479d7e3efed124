/*
 * Runs the make-sounds program on small recipes and checks what it leaves behind: the samples of a
 * finished loop, or the complaint about a faulty recipe. Each test goes through Make, which writes
 * both input files, starts the program and returns its output, so an empty string means success.
 */
#include "engine/audio/SoundClip.h"
#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

class MakeSounds : public testing::Test {
protected:
    /// What the generator complained of.
    std::string Make(const std::string& sound)
    {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the program starts.
        std::ofstream(folder / "shared.yaml") << "instruments: { flute: [{ wave: sine, sustain: true, decay: 0.5 }] }";
        // The sound stands on the second line of the recipe, which is why the complaints below
        // begin with "recipe.yaml:2:".
        std::ofstream(folder / "recipe.yaml") << "sounds:\n  " << sound;
        ChildProgram tool("make-sounds", {folder / "shared.yaml", folder / "recipe.yaml", folder.Path()});
        const bool failed = tool.Finish() != 0;
        // A complaint and a failing exit code must come together. An ASSERT cannot stand here,
        // since the function returns a value.
        EXPECT_EQ(failed, !tool.Output().empty());
        return tool.Output();
    }

    TemporaryFolder folder;
};

TEST_F(MakeSounds, ALoopHasItsNotesItsLengthAndNoSeam)
{
    // Four beats at 120 a minute last two seconds, so each of the four steps takes half a second.
    ASSERT_EQ(Make("Tune: { tempo: 120, loop: 4, tracks: [{ play: flute, notes: A4 - C#5 - }] }"), "");
    std::stringstream bytes;
    bytes << std::ifstream(folder / "Tune.wav").rdbuf();
    const auto clip = SoundClip::FromBytes(bytes.str());
    const auto samples = clip->Samples();
    ASSERT_EQ(clip->Length(), 2);

    // A sine crosses zero twice in a period, so its crossings in half a second equal its hertz.
    // The indexing takes one sample per frame and so needs a mono clip.
    const auto hertzInHalfSecond = [&](int half) {
        int crossings = 0;
        for (int i = half * clip->SampleRate() / 2 + 1; i < (half + 1) * clip->SampleRate() / 2; ++i)
            crossings += (samples[i - 1] < 0) != (samples[i] < 0);
        return crossings;
    };
    EXPECT_NEAR(hertzInHalfSecond(1), 440, 2);
    EXPECT_NEAR(hertzInHalfSecond(3), 554, 2);

    // The step from the last sample back to the first may be hardly larger than the steepest one
    // within the last thousand samples. A click at the seam would exceed that.
    int steepest = 0;
    for (size_t i = samples.size() - 1000; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest + 10);
}

TEST_F(MakeSounds, AFaultyRecipeNamesItsLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"A: { layers: [{ wave: sine, decai: 1 }] }", "there is no field 'decai'"},
        {"A: { layers: [{ wave: sine, decay: -1 }] }", "'decay' runs from"},
        {"A: { tracks: [{ play: tuba }] }", "there is no instrument 'tuba'"},
        {"A: { tracks: [{ play: flute, notes: H4 }] }", "'H4' is not a note"},
        {"../A: { tracks: [{ play: flute }] }", "a sound is named by its path"},
    };
    for (const auto& [sound, complaint] : cases)
        EXPECT_THAT(Make(sound), testing::HasSubstr("recipe.yaml:2: " + complaint));
}

} // namespace
