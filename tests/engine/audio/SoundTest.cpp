/*
 * Plays generated sine tones through one source and checks when they end and how loud each ear
 * hears them. The first fixture opens no device, so its tests measure only how long the source
 * says it is playing. The second builds on it: before each test it opens a recorder, adds a
 * listener and starts a looping tone. Its tests take a reference level first and judge later
 * levels as a ratio to it, so the order of measurements matters.
 */
#include "engine/audio/LowPassFilter.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The clip's length follows from its sample count: 0.5 seconds give 22050 samples. The peak of
// 8000 is about a quarter of the 16-bit range.
std::shared_ptr<SoundClip> Tone(float seconds, float hertz = 440)
{
    constexpr int RATE = 44100;
    std::vector<std::int16_t> samples(RoundToInt(seconds * RATE));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2.0 * PI * hertz * i / RATE));
    return std::make_shared<SoundClip>(1, RATE, std::move(samples));
}

class Sound : public testing::Test {
protected:
    float SecondsUntilSilent()
    {
        const double start = Time::Real();
        // If the source never falls silent, this reports a failure but still returns the elapsed
        // time, so the caller's own comparison runs as well.
        EXPECT_TRUE(RunUntil([this] { return !source->IsPlaying(); }));
        return static_cast<float>(Time::Real() - start);
    }

    // Members are initialised in the order of their declaration, so the object must stand above
    // the source that is added to it.
    Ref<SceneObject> object = SceneObject::Create("Speaker");
    Ref<SoundSource> source = object->Add<SoundSource>();
};

TEST_F(Sound, KeepsItsTimingWithoutADevice)
{
    constexpr float A_FRAME = 0.02f;
    source->SetClip(Tone(1));
    source->Play();
    EXPECT_NEAR(SecondsUntilSilent(), 1, A_FRAME);

    source->pitch = 2;
    source->Play();
    // At pitch 2 the three-second one-shot lasts 3 / 2 = 1.5 seconds, longer than the clip's 0.5.
    // Taking the clip away must not cut the one-shot short.
    source->PlayOneShot(Tone(3), 0);
    source->SetClip(nullptr);
    EXPECT_NEAR(SecondsUntilSilent(), 1.5f, A_FRAME);
    EXPECT_FALSE(SoundDevice::IsOpen());
}

TEST_F(Sound, ALoopPlaysUntilItIsStoppedButAOneShotDoesNot)
{
    source->loop = true;
    // The loop flag is already set here, yet the one-shot has to end after its half second.
    source->PlayOneShot(Tone(0.5f));
    EXPECT_LT(SecondsUntilSilent(), 0.6f);

    source->SetClip(Tone(0.1f));
    source->Play();
    // Two seconds are twenty rounds of this clip, so only a loop can still be playing.
    RunSeconds(2);
    EXPECT_TRUE(source->IsPlaying());

    object->SetActive(false);
    // Playing on an inactive object stays silent for now, but the source is playing as soon as the
    // object is active again.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    // A new clip stops the source, even while it loops; it needs another call of Play.
    source->SetClip(Tone(0.1f));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, AMissingClipIsLoggedOnce)
{
    const CapturedLog log;
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count("missing"), 1);
}

TEST_F(Sound, StandsStillDuringAPause)
{
    source->PlayOneShot(Tone(1));
    Application::ReportPause(true);
    // The pause outlasts the one-second tone, so if its time counted, nothing would be left to
    // measure afterwards.
    RunSeconds(5);
    Application::ReportPause(false);
    EXPECT_NEAR(SecondsUntilSilent(), 1, 0.05f);
}

class HeardSound : public Sound {
protected:
    void SetUp() override
    {
        SoundDevice::OpenRecorder();
        // A fatal failure in SetUp keeps the test's body from running, so no test measures levels
        // without a device.
        ASSERT_TRUE(SoundDevice::IsOpen());
        ears->Add<SoundListener>();
        source->SetClip(Tone(1));
        source->loop = true;
        source->Play();
    }

    /// The loudness at the left and right ear, once the next frame's changes have settled.
    static Vector2 Levels()
    {
        RunFrames();
        SoundDevice::Record(0.1f);
        const auto frames = SoundDevice::Record(0.1f);
        Vector2 energy;
        for (const Vector2& frame : frames)
            energy += frame * frame;
        // This is the root mean square for each ear, with x for the left and y for the right.
        return glm::sqrt(energy / static_cast<float>(frames.size()));
    }

    static float Level() { return Length(Levels()); }

    Ref<SceneObject> ears = SceneObject::Create("Camera");
};

TEST_F(HeardSound, VolumeAndTheOwnGroupsGainMultiply)
{
    const float full = Level();
    ASSERT_GT(full, 0.1f);
    source->volume = 0.5f;
    // A gain of -20 decibels is a factor of 0.1. It does not touch the source until the source
    // joins the music group, when 0.5 * 0.1 gives 0.05.
    SoundMixer::Master().SetParameter("musicVolume", -20);
    EXPECT_NEAR(Level() / full, 0.5f, 0.01f);
    source->group = SoundGroup::Music;
    EXPECT_NEAR(Level() / full, 0.05f, 0.005f);

    object->Destroy();
    EXPECT_LT(Level(), 1e-3);
}

TEST_F(HeardSound, FadesWithDistance)
{
    source->spatialBlend = 1;
    source->minDistance = 2;
    source->maxDistance = 42;
    source->rolloffCurve = Curve::Linear(0, 1, 0.5f, 0.2f);
    object->SetPosition({0, 0, 1});
    // At distance 1 the source is inside minDistance, so this is the unattenuated level.
    const float near = Level();

    // The shares follow from the distances set above: 2 / 8 = 0.25, 1 - (12 - 2) / (42 - 2) =
    // 0.75, nothing beyond 42, and the curve's 0.2 at 21 / 42 = 0.5.
    const struct {
        Rolloff rolloff;
        float distance;
        float share;
    } cases[] = {
        {Rolloff::Logarithmic, 8, 0.25f},
        {Rolloff::Linear, 50, 0},
        {Rolloff::Linear, 12, 0.75f},
        {Rolloff::Custom, 21, 0.2f},
    };
    for (const auto& [rolloff, distance, share] : cases) {
        source->rolloff = rolloff;
        object->SetPosition({0, 0, distance});
        EXPECT_NEAR(Level() / near, share, 0.01f) << EnumName(rolloff) << distance;
    }
}

TEST_F(HeardSound, ComesFromItsSideOfTheListener)
{
    const auto rightOverLeft = [] {
        const Vector2 levels = Levels();
        return levels.y / levels.x;
    };
    object->SetPosition({1, 0, 0});
    EXPECT_NEAR(rightOverLeft(), 1, 0.01f);

    source->spatialBlend = 1;
    const float pointed = rightOverLeft();
    // A wide spread brings the ears closer together but keeps the right one louder.
    source->spread = 179;
    EXPECT_GT(rightOverLeft(), 1.3f);
    EXPECT_LT(rightOverLeft(), pointed);
    ears->SetEulerAngles({0, 180, 0});
    EXPECT_LT(rightOverLeft(), 0.8f);
}

TEST_F(HeardSound, AFilterMufflesTheTrebleWhileItIsEnabled)
{
    source->SetClip(Tone(1, 10000));
    // Setting the clip stopped the loop that SetUp started, so it is started again before the
    // reference is taken.
    source->Play();
    const float open = Level();
    const auto filter = object->Add<LowPassFilter>();
    filter->cutoff = 4186;
    EXPECT_LT(Level() / open, 0.4f);
    filter->SetEnabled(false);
    EXPECT_NEAR(Level() / open, 1, 0.01f);
}

TEST_F(HeardSound, MoreSoundsThanChannelsAllEndAndFreeTheirChannels)
{
    const float alone = Level();
    source->Stop();
    for (int i = 0; i < 300; ++i)
        source->PlayOneShot(Tone(0.1f));
    RunFrames();
    // The loop starts while the one-shots are still sounding. Once they have ended it must be
    // heard at its full level, as if it had been alone.
    source->Play();
    RunSeconds(0.2f);
    EXPECT_NEAR(Level() / alone, 1, 0.05f);
}

TEST(SoundClip, ComesFromTheResourcesAndRefusesDamage)
{
    const auto theme = Resources::Load<SoundClip>("Lumbrook/Music/Hangar");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->name, "Hangar");
    EXPECT_EQ(theme->Channels(), 2);
    EXPECT_NEAR(theme->Length(), 64 * 60 / 92.0, 0.001);
    // The music is kept compressed and decoded only when a device asks for it, whole.
    EXPECT_EQ(std::ssize(theme->Samples()), std::lround(theme->Length() * theme->SampleRate()) * 2);

    EXPECT_FALSE(Resources::Load<SoundClip>("Music/Missing"));
    EXPECT_THROW(SoundClip::FromBytes(""), std::runtime_error);
    // The sizes in this header are far larger than the few bytes that follow, so they must not be
    // believed.
    EXPECT_THROW(SoundClip::FromBytes("RIFF\xff\xff\xff\xffWAVEfmt \xff\xff\xff\x7f"), std::runtime_error);
}

} // namespace
