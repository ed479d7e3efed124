#pragma once

#include "game/media/audio/AudioSourceInsert.h"

class IMessageBrokerGlobal;

namespace engine {
class SoundClip;
}

/// Plays the short sounds that have no source of their own, from a pool of sources that grows and shrinks with need.
class AudioDispatcher : public Component {
public:
    using Channel = AudioSourceInsert::Channel;
    using Clip = std::shared_ptr<SoundClip>;

    static Ref<AudioDispatcher> Instance() { return instance; }

    /// How far from the camera a sound is still played, and where it has faded out.
    static constexpr float MaxDistance() { return 65; }

    /// Plays at the dispatcher's own place, the world's origin, at the player's sound volume.
    static void PlayClip(const Clip& clip);

    /// The source follows `parent`, which may be none here. Only this form takes `volume` as it is.
    static void PlayClipAtPosition(const Clip& clip, float volume, Channel channel, Vector3 position,
                                   const Ref<SceneObject>& parent);

    // These play at the player's sound volume, times `volume`. Without a position they play at the parent's.
    static void PlayClipAtPosition(const Clip& clip, Vector3 position, const Ref<SceneObject>& parent = nullptr);
    static void PlayClipAtPosition(const Clip& clip, const Ref<SceneObject>& parent);
    static void PlayClipAtPosition(const Clip& clip, float volume, const Ref<SceneObject>& parent);
    static void PlayClipAtPosition(const Clip& clip, Vector3 position, float volume,
                                   const Ref<SceneObject>& parent = nullptr);
    static void PlayClipAtPosition(const Clip& clip, float volume, Channel channel, const Ref<SceneObject>& parent);
    static void PlayClipAtPosition(const Clip& clip, Channel channel, Vector3 position,
                                   const Ref<SceneObject>& parent = nullptr);

    static void Stop(const Clip& clip);
    static bool IsPlaying(const Clip& clip);

    /// A source on the caller's object that follows the player's sound volume.
    static Ref<SoundSource> CreateAudioSource(const Ref<SceneObject>& targetObject, Channel channel);

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void SetAudioSourcesVolume();

private:
    void OnWake() override;
    void OnStart() override { SourcesCleaningAsync(); }
    void CheckInstance();
    AudioSourceInsert& AddInsert(Channel channel);
    AudioSourceInsert& FindFreeInsert(Channel channel);
    Task<> SourcesCleaningAsync();
    void RemoveIdleSources();

    static inline Ref<AudioDispatcher> instance;

    Ref<IMessageBrokerGlobal> broker;
    std::vector<AudioSourceInsert> audioSourceInserts;
    int lastInsertId = 0;
};
