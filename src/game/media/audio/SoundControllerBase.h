#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;

namespace engine {
class SoundClip;
class SoundSource;
} // namespace engine

/// The base of components that give their object long or looping sounds of its own, which can fade in and out.
class SoundControllerBase : public Component {
public:
    /// Keeps a sound's own volume apart from the player's, and fades it. Speeds are in volume a second.
    class AudioWrapper : public Tracked {
    public:
        /// `maxVolume` may be above 1, though a fade-in stops there.
        AudioWrapper(Ref<SoundSource> source, float maxVolume);

        float Volume() const { return selfVolume; }
        void SetVolume(float value);

        /// Follows a change of the player's sound volume.
        void UpdateVolume() { SetVolume(selfVolume); }

        float Pitch() const;
        void SetPitch(float value);

        bool IsPlaying() const;
        bool IsStarting() const { return isStarting; }
        bool IsStopping() const { return isStopping; }

        void Play();
        void Stop();

        /// Of a fade-in and a fade-out that meet, the earlier one goes on.
        void Play(float fadingSpeed);
        void Stop(float fadingSpeed);

        /// Ends a fade-out, and fades in without starting the clip anew.
        void Resume(float fadingSpeed);

    private:
        Routine Starting(float fadingSpeed);
        Routine Stopping(float fadingSpeed);

        Ref<SoundSource> source;
        float initialSelfVolume;
        float selfVolume = 0;
        bool isStarting = false;
        bool isStopping = false;
        bool isResuming = false;
    };

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

protected:
    virtual void AfterInjectHandler() { Subscribe(); }

    /// Logs an error unless it is overridden.
    virtual void Subscribe();

    /// Adds a silent 3D source to this object.
    std::unique_ptr<AudioWrapper> SetAudioSource(std::shared_ptr<SoundClip> clip, bool loop, float selfVolume);

    Ref<IMessageBrokerGlobal> broker;
};
