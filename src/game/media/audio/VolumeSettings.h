#pragma once

#include "game/Engine.h"

namespace engine {
class Slider;
class SoundMixer;
} // namespace engine

/// What stands behind a pair of volume sliders. Volumes run from 0 to 0.5; storing them is up to the owner.
class VolumeSettings : public Tracked {
public:
    static constexpr float DEFAULT_SOUND_VOLUME = 0.5f;
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.2f;
    static constexpr float SOUND_VOLUME_SCROLLER_MULTIPLIER = 2;

    /// The mixer may be null.
    VolumeSettings(SoundMixer* masterMixer, Ref<Slider> soundVolumeScrollbar, Ref<Slider> musicVolumeScrollbar);

    /// Shows the stored volumes and begins to follow the sliders.
    void OnAwake();
    void UnSubscribe();

    /// Takes the volumes from the preferences, and leaves mixer and sliders as they are.
    void SetDefault();

    /// Both take the volumes from the sliders.
    void SetParams();
    void SaveParams() { SetParams(); }

    void SetScrollbars();

    float SoundVolume() const { return soundVolume; }
    void SetSoundVolume(float value);
    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float value);

    /// These tell the mixer the present volume.
    void ChangeSoundVolume() const;
    void ChangeMusicVolume() const;

private:
    void OnSoundSliderMoved();
    void OnMusicSliderMoved();
    void PushToMixer(std::string_view parameter, float volume) const;

    SoundMixer* masterMixer;
    Ref<Slider> soundVolumeScrollbar;
    Ref<Slider> musicVolumeScrollbar;
    float soundVolume = 0;
    float musicVolume = 0;
};
