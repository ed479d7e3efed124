#pragma once

#include "game/Engine.h"

#include <map>

namespace engine {
class SoundClip;
class SoundSource;
} // namespace engine

/// The one music player. It draws tracks from the list of the present map, and is silent until it is told to play.
class MusicBox : public Component {
public:
    static Ref<MusicBox> Instance() { return instance; }

    static float Volume();

    /// 0 stops the music, and any other volume starts it.
    static void SetVolume(float value);

    /// Does nothing in the battle tutorial.
    static void Play();
    static void Stop();

    void Describe(Fields& field) override;

private:
    using TrackList = std::vector<std::string>;

    void OnWake() override;
    void DeserializeAllTracks();
    void OnActiveSceneChanged(const std::string& scene);
    std::shared_ptr<SoundClip> GetRandomClip();
    void StartMusicRoutine();
    Routine MusicRoutine();

    static inline Ref<MusicBox> instance;
    static inline bool isPlayed = false;

    std::string allTracksJson;
    std::map<int, std::map<int, TrackList>> allTracks; ///< By the product's interface, then by the map's id.
    Ref<SoundSource> audioSource;
    TrackList currentSceneMusic;
    std::string prevAudioClipName;
    Routine musicRoutine;
};
