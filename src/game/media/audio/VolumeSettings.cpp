/*
 * Links two sliders to the sound and music volumes. OnAwake() loads the stored volumes, shows them
 * on the sliders and then subscribes; from there a move of a slider is scaled back to a volume,
 * kept, and sent to the mixer. Music moves also go on to the `MusicBox`. UnSubscribe() takes both
 * handlers off again.
 */
#include "game/media/audio/VolumeSettings.h"

#include "engine/audio/SoundMixer.h"
#include "engine/device/Preferences.h"
#include "engine/widgets/Slider.h"
#include "game/media/audio/MusicBox.h"

#include <cmath>

namespace {

constexpr float MUTED_DECIBELS = -20;
constexpr float DECIBELS_PER_ROOT_OF_VOLUME = 1.5f;

float VolumeOf(const Slider& slider)
{
    // Undoes the scaling of SetScrollbars(), so a volume shown on a slider reads back as the same
    // volume, apart from rounding.
    return slider.Value() / VolumeSettings::SOUND_VOLUME_SCROLLER_MULTIPLIER;
}

} // namespace

VolumeSettings::VolumeSettings(SoundMixer* masterMixer, Ref<Slider> soundVolumeScrollbar,
                               Ref<Slider> musicVolumeScrollbar)
    : masterMixer(masterMixer),
      soundVolumeScrollbar(std::move(soundVolumeScrollbar)),
      musicVolumeScrollbar(std::move(musicVolumeScrollbar))
{
}

void VolumeSettings::OnAwake()
{
    SetDefault();
    ChangeSoundVolume();

    // The sliders are set first, since a move of the music's would start it.
    SetScrollbars();
    musicVolumeScrollbar->changed += BIND(OnMusicSliderMoved);
    soundVolumeScrollbar->changed += BIND(OnSoundSliderMoved);
}

void VolumeSettings::UnSubscribe()
{
    if (musicVolumeScrollbar)
        musicVolumeScrollbar->changed -= BIND(OnMusicSliderMoved);
    if (soundVolumeScrollbar)
        soundVolumeScrollbar->changed -= BIND(OnSoundSliderMoved);
}

void VolumeSettings::SetDefault()
{
    musicVolume = Preferences::GetFloat("MusicVolume", DEFAULT_MUSIC_VOLUME);
    soundVolume = Preferences::GetFloat("SoundVolume", DEFAULT_SOUND_VOLUME);
}

void VolumeSettings::SetParams()
{
    // Takes over what the sliders show without telling the mixer; both sliders must exist.
    musicVolume = VolumeOf(*musicVolumeScrollbar);
    soundVolume = VolumeOf(*soundVolumeScrollbar);
}

void VolumeSettings::SetScrollbars()
{
    musicVolumeScrollbar->SetValue(musicVolume * SOUND_VOLUME_SCROLLER_MULTIPLIER);
    soundVolumeScrollbar->SetValue(soundVolume * SOUND_VOLUME_SCROLLER_MULTIPLIER);
}

void VolumeSettings::SetSoundVolume(float value)
{
    // The slider is not moved to match a volume set directly.
    soundVolume = value;
    ChangeSoundVolume();
}

void VolumeSettings::SetMusicVolume(float value)
{
    musicVolume = value;
    ChangeMusicVolume();
}

void VolumeSettings::ChangeSoundVolume() const
{
    PushToMixer("sfxVolume", soundVolume);
}

void VolumeSettings::ChangeMusicVolume() const
{
    PushToMixer("musicVolume", musicVolume);
}

void VolumeSettings::OnSoundSliderMoved()
{
    SetSoundVolume(VolumeOf(*soundVolumeScrollbar));
}

void VolumeSettings::OnMusicSliderMoved()
{
    SetMusicVolume(VolumeOf(*musicVolumeScrollbar));
    // Besides the mixer's level, this sets the volume of the music's own source, and a slider at 0
    // stops the music altogether.
    MusicBox::SetVolume(musicVolume);
}

void VolumeSettings::PushToMixer(std::string_view parameter, float volume) const
{
    // A volume of 0 or less sends -20, which also keeps negative values out of the square root.
    // Above that, 0.25 sends 0.5 * 1.5 = 0.75, and 1 sends 1.5. Without a mixer nothing is sent.
    if (masterMixer)
        masterMixer->SetParameter(parameter,
                                  volume <= 0 ? MUTED_DECIBELS : std::sqrt(volume) * DECIBELS_PER_ROOT_OF_VOLUME);
}
