/*
 * Gives a component 3D sounds on its own object, and fades them by routines that move the volume a
 * little each frame. Construct() stores the broker before it calls AfterInjectHandler(), so an
 * overridden Subscribe() can use it. In a wrapper, the flags for starting, stopping and resuming
 * are shared by both fades, and each checks them to see whether it has to give way.
 */
#include "game/media/audio/SoundControllerBase.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Numbers.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tasks/CoroutineHelper.h"
#include "game/media/audio/AudioSourceInsert.h"
#include "game/server/settings/Settings.h"

using AudioWrapper = SoundControllerBase::AudioWrapper;

void SoundControllerBase::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
    AfterInjectHandler();
}

void SoundControllerBase::Subscribe()
{
    Log::Error("protected virtual void Subscribe()");
}

std::unique_ptr<AudioWrapper> SoundControllerBase::SetAudioSource(std::shared_ptr<SoundClip> clip, bool loop,
                                                                  float selfVolume)
{
    const Ref<SoundSource> source = AudioSourceInsert::AddSource(Object(), true);
    source->SetClip(std::move(clip));
    source->loop = loop;
    return std::make_unique<AudioWrapper>(source, selfVolume);
}

AudioWrapper::AudioWrapper(Ref<SoundSource> source, float maxVolume)
    : source(std::move(source)), initialSelfVolume(maxVolume)
{
    SetVolume(maxVolume);
}

void AudioWrapper::SetVolume(float value)
{
    selfVolume = value;
    // An own volume of 0.6 with the player's at 0.5 gives 0.3; `selfVolume` stays 0.6, so
    // UpdateVolume() can work it out anew.
    source->volume = Settings::SoundVolume() * selfVolume;
}

float AudioWrapper::Pitch() const
{
    return source->pitch;
}

void AudioWrapper::SetPitch(float value)
{
    source->pitch = value;
}

bool AudioWrapper::IsPlaying() const
{
    return source->IsPlaying();
}

void AudioWrapper::Play()
{
    source->Play();
}

void AudioWrapper::Stop()
{
    source->Stop();
}

void AudioWrapper::Play(float fadingSpeed)
{
    CoroutineHelper::Start([&] { return Starting(fadingSpeed); });
}

void AudioWrapper::Stop(float fadingSpeed)
{
    CoroutineHelper::Start([&] { return Stopping(fadingSpeed); });
}

void AudioWrapper::Resume(float fadingSpeed)
{
    // Set before the fade-in begins, so that Starting() does not restart the clip and a running
    // Stopping() gives up at its next step.
    isResuming = true;
    Play(fadingSpeed);
}

Routine AudioWrapper::Starting(float fadingSpeed)
{
    if (!source)
        co_return;

    isStarting = true;
    SetVolume(0);
    if (!isResuming)
        source->Play();

    // A `maxVolume` of 1.5 is clamped to 1 here; at a speed of 0.5 that takes about two seconds.
    while (selfVolume < Clamp01(initialSelfVolume) && (!isStopping || isResuming) && source) {
        SetVolume(selfVolume + fadingSpeed * Time::Delta());
        co_await NextFrame();
    }
    isStarting = false;
    isResuming = false;
}

Routine AudioWrapper::Stopping(float fadingSpeed)
{
    if (!source)
        co_return;

    isStopping = true;
    while (selfVolume > 0) {
        if (isStarting || isResuming || !source) {
            isStopping = false;
            co_return;
        }
        SetVolume(selfVolume - fadingSpeed * Time::Delta());
        co_await NextFrame();
    }
    // The source may have gone during the last wait, when the volume had already reached 0 and the
    // loop did not test again.
    if (!source)
        co_return;

    source->Stop();
    // Restored after the source has stopped, so that it is not heard, and a later plain Play()
    // begins at full own volume.
    SetVolume(initialSelfVolume);
    isStopping = false;
}
