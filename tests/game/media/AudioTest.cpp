/*
 * Plays clips through the pool of sound sources, fades single sounds in and out, and drives the
 * ambience, the hangar's buttons, the battle's countdown and the music by their settings. The base
 * fixture supplies the pool, the camera, the broker and the sliders. Game time moves only when a
 * test runs frames, so a check right after a call sees its immediate effect, and one after
 * RunSeconds sees the fades. Many of the expected volumes are the requested one times 0.5, as 1.2
 * gives 0.6.
 */
#include "SoundedGame.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/audio/SoundMixer.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "game/media/audio/MusicBox.h"
#include "game/media/audio/SoundControllerBase.h"
#include "game/media/audio/interface/HangarSoundController.h"

namespace {

class SoundPool : public SoundedGame {};

TEST_F(SoundPool, GrowsWithNeedAndShrinksBackToFive)
{
    const auto clip = Silence(1);
    // Seven clips at once are two more than the five sources that the pool begins with. The names
    // count from 0, so AudioSource_6 is the seventh.
    for (int i = 0; i < 7; ++i)
        AudioDispatcher::PlayClip(clip);
    EXPECT_EQ(pool->Find("AudioSource_6 (Master)")->Get<SoundSource>()->volume, 0.5f);

    RunSeconds(15);
    AudioDispatcher::PlayClip(clip);
    // The clips lasted one second, yet at 15 seconds the extra sources are still kept for reuse.
    // Sixteen seconds later both are gone.
    EXPECT_EQ(pool->ChildCount(), 7);
    RunSeconds(16);
    EXPECT_EQ(pool->ChildCount(), 5);
}

TEST_F(SoundPool, DropsWhatIsTooFarAndOutlivesTheParentOfASource)
{
    const auto clip = Silence(1);
    // At a distance of 70 the clip gets no source at all, whereas the one at 65 below is played.
    AudioDispatcher::PlayClipAtPosition(clip, AudioDispatcher::Channel::Crash, {70, 0, 0});
    EXPECT_FALSE(AudioDispatcher::IsPlaying(clip));
    EXPECT_EQ(pool->ChildCount(), 5);

    const Ref<SceneObject> unit = SceneObject::Create("Unit");
    unit->SetPosition({65, 0, 0});
    AudioDispatcher::PlayClipAtPosition(clip, 0.5f, unit);
    // The source moves under the unit to follow it, and its volume is the requested 0.5 times 0.5.
    EXPECT_EQ(unit->GetInChildren<SoundSource>()->volume, 0.25f);

    // The borrowed source dies with the unit, so the pool must cope with the loss and still play
    // the next clip.
    unit->DestroyNow();
    EXPECT_FALSE(AudioDispatcher::IsPlaying(clip));
    AudioDispatcher::PlayClip(clip);
    EXPECT_TRUE(AudioDispatcher::IsPlaying(clip));
}

TEST_F(SoundPool, AWallMufflesAShortSoundAtOnceAndALongOneGradually)
{
    // The wall stands at 10, halfway to the sounds at 20.
    const Ref<SceneObject> wall = Resources::Spawn("Kit/Container", {.position = Vector3(0, -1, 10)});
    RunFrames(3);
    AudioDispatcher::PlayClipAtPosition(Silence(2), Vector3(0, 0, 20));
    AudioDispatcher::PlayClipAtPosition(Silence(10), Vector3(0, 0, 20));
    const auto filters = pool->GetAllInChildren<LowPassFilter>();
    ASSERT_EQ(filters.size(), 5u);

    RunSeconds(0.25f);
    // The first source has the two-second clip and is fully muffled already. The second has the
    // ten-second clip and is only about halfway down from 21990 to 4186.
    EXPECT_EQ(filters[0]->cutoff, 4186);
    EXPECT_NEAR(filters[1]->cutoff, 13744, 600);

    wall->DestroyNow();
    RunSeconds(0.5f);
    EXPECT_EQ(filters[1]->cutoff, 21990);
}

class Sounds : public SoundedGame {};

TEST_F(Sounds, AFadeInStopsAtOneAndAResumedFadeOutNeverFallsSilent)
{
    const Ref<SoundSource> source = camera->Add<SoundSource>();
    source->SetClip(Silence(30));
    SoundControllerBase::AudioWrapper sound(source, 1.2f);
    EXPECT_FLOAT_EQ(source->volume, 0.6f);

    // The Stop right after Play does not silence the sound. Two seconds later the source is at
    // 0.5, which is 1 times 0.5, so the fade-in has ended at 1 and not at the wrapper's 1.2.
    sound.Play(0.6f);
    sound.Stop(0.6f);
    RunSeconds(2);
    EXPECT_NEAR(source->volume, 0.5f, 0.01f);

    sound.Stop(0.6f);
    RunSeconds(0.8f);
    sound.Resume(0.6f);
    // The expected false means that the time ran out while the sound was still playing, so Resume
    // has called off the stop.
    EXPECT_FALSE(RunUntil([&] { return !sound.IsPlaying(); }, 3));

    sound.Stop(0.6f);
    RunSeconds(2);
    EXPECT_FALSE(sound.IsPlaying());
    // The fade-out must not eat into the wrapper's own volume, or the next Play would start from
    // silence.
    EXPECT_EQ(sound.Volume(), 1.2f);
}

TEST_F(Sounds, AFadeEndsWithTheControllerThatOwnsItsSound)
{
    const Ref<SceneObject> engine = SceneObject::Create("Engine");
    const Ref<SoundSource> source = engine->Add<SoundSource>();
    source->SetClip(Silence(30));
    auto rising = std::make_unique<SoundControllerBase::AudioWrapper>(source, 1);
    auto falling = std::make_unique<SoundControllerBase::AudioWrapper>(source, 1);
    rising->Play(0.5f);
    RunFrames(3);
    // Destroying the wrapper in the middle of its fade must freeze the volume where it is.
    rising.reset();
    const float volume = source->volume;
    RunSeconds(1);
    EXPECT_EQ(source->volume, volume);

    falling->Stop(0.5f);
    RunFrames(3);
    falling.reset();
    engine->DestroyNow();
    // There is nothing to compare here: a fade that outlived its wrapper would now reach for a
    // source that has been destroyed.
    RunSeconds(3);
}

TEST_F(Sounds, AmbienceFollowsTheSliderWithinASecond)
{
    const Ref<SceneObject> ambience = Resources::Spawn("Lumbrook/Audio/Ambience");
    const Ref<SoundSource> wind = ambience->Get<SoundSource>();
    EXPECT_EQ(SliderOf("Sound")->Value(), 1);
    EXPECT_FLOAT_EQ(wind->volume, 0.4f);

    SliderOf("Sound")->SetValue(0.5f);
    RunSeconds(1.05f);
    EXPECT_FLOAT_EQ(wind->volume, 0.2f);
    EXPECT_TRUE(RunUntil([birds = ambience->Find("Birds")->Get<SoundSource>()] { return birds->IsPlaying(); }));

    SliderOf("Sound")->SetValue(0);
    // Even at zero the slider sets the mixer's parameter to -20, and it does so without waiting
    // for a frame.
    EXPECT_EQ(SoundMixer::Master().Parameter("sfxVolume"), -20);
}

TEST_F(Sounds, TheHangarPlaysTheButtonThatIsAskedFor)
{
    const Ref<SceneObject> sounds = Resources::Spawn("Lumbrook/Audio/HangarSoundController");
    broker->Publish(PlaySoundMessage{HangarButtonSounds::TabSelectSound});
    EXPECT_TRUE(sounds->Get<SoundSource>()->IsPlaying());
    EXPECT_EQ(sounds->Get<HangarSoundController>()->GetAudioClipLengthInSeconds(HangarButtonSounds::ToBattle),
              Resources::Load<SoundClip>("Sounds/Hangar/ToBattle")->Length());
}

TEST_F(Sounds, TheCountdownQuickensAndIsSilentInTheTutorial)
{
    const Ref<Battle> battle = SceneObject::Create("Battle")->Add<Battle>();
    battle->Join(1, 0);
    const Ref<SceneObject> manager = Resources::Spawn("Lumbrook/Audio/BattleSoundManager");
    // The manager has several sources, and the countdown sounds from the last of them.
    const Ref<SoundSource> source = manager->GetAll<SoundSource>().back();
    Resources::Spawn("Lumbrook/Audio/CountdownBeep");

    // Each pair is the time remaining and the ticks heard in 170 frames. There are none at 11,
    // three at 6 and twice as many at 5.
    for (const auto [remaining, expected] : {std::pair(INT_MIN, 0), {11, 0}, {6, 3}, {5, 6}}) {
        battle->SetTimeRemaining(remaining);
        int ticks = 0;
        for (int frame = 0; frame < 170; ++frame) {
            RunFrames();
            ticks += source->IsPlaying();
            // Stopping the source at once keeps a tick that lasts several frames from being
            // counted more than once.
            source->Stop();
        }
        EXPECT_EQ(ticks, expected) << remaining;
        battle->SetTimeRemaining(0);
        RunSeconds(1.5f);
    }
}

class Music : public SoundedGame {
protected:
    // An empty scene under a real scene's name is enough, as the tests need the name and not the
    // objects. The music source is created before this and has to survive the change of scene.
    void Enter(const std::string& scene)
    {
        root.Write("Scenes/" + scene + ".yaml", "objects: []");
        Folders::AddContentRoot(root.Path());
        Scenes::Load(scene);
        RunFrames(2);
    }

    engine::TemporaryFolder root;
    Ref<SoundSource> music = Resources::Spawn("Common/MusicBox")->Get<SoundSource>();
};

TEST_F(Music, InTheHangarBeginsWithTheSliderAndEndsAtZero)
{
    FinishTutorials();
    Enter("Hangar_Lumbrook_Standart");
    EXPECT_FLOAT_EQ(SliderOf("Music")->Value(), 0.4f);
    // The slider stands at 0.4, but the music does not begin by itself; it takes the change of the
    // slider below.
    EXPECT_FALSE(RunUntil([&] { return music->IsPlaying(); }, 50));

    SliderOf("Music")->SetValue(0.6f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.3f);

    SliderOf("Music")->SetValue(0);
    EXPECT_FALSE(RunUntil([&] { return music->IsPlaying(); }, 50));
}

TEST_F(Music, InABattleNeverRepeatsATrackAndWaitsForTheEndOfTheTutorial)
{
    Enter("scnb_Lumbrook_2");
    MusicBox::Play();
    // Until the tutorials are finished, a call to Play in the battle has no effect.
    EXPECT_FALSE(music->IsPlaying());

    FinishTutorials();
    MusicBox::Play();
    for (int track = 0; track < 8; ++track) {
        ASSERT_TRUE(music->IsPlaying());
        const auto clip = music->Clip();
        // One frame that is longer than the clip ends the track in a single step, and the next one
        // lets its successor begin. Each track is compared only with the one before it.
        Time::SetNextFrameLength(clip->Length() + 0.1);
        RunFrames(2);
        EXPECT_NE(music->Clip(), clip);
    }
}

} // namespace
