/*
 * Plays the wheel's sounds through the one SoundSource on its own object. Waking pairs the
 * configured labels with clips and sets the volume; starting waits for the wheel's model and then
 * listens to its state, where two states trigger a sound. The other methods let callers run a
 * looped clip and bend its pitch. Since they share the source, each new sound first sets the pitch
 * back to 1. Without a source the playing methods do nothing.
 */
#include "game/rewards/wheel/WheelOfFortuneSoundController.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/wheel/WheelModelWait.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"

REGISTER_COMPONENT(WheelOfFortuneSoundController);

namespace {

constexpr const char* SOUND_VOLUME_KEY = "SoundVolume";

} // namespace

void WheelOfFortuneSoundController::Describe(Fields& field)
{
    field("_soundClips", _soundClips);
    field("_soundLabels", _soundLabels);
}

void WheelOfFortuneSoundController::OnWake()
{
    _audioSource = Object().Get<SoundSource>();
    if (_audioSource)
        _audioSource->volume = Preferences::GetFloat(SOUND_VOLUME_KEY, DEFAULT_SOUND_VOLUME);
    // The two lists are matched by position, and the longer one's surplus is ignored: 5 labels
    // with 4 clips give 4 pairs. If a label occurs twice, its later clip wins.
    for (std::size_t index = 0; index < _soundLabels.size() && index < _soundClips.size(); ++index)
        _sounds[_soundLabels[index]] = _soundClips[index];
    broker->Receive<SettingsSubmitedMessage>().Subscribe(BIND(OnSettingsSubmitted));
}

void WheelOfFortuneSoundController::OnSettingsSubmitted()
{
    // Unlike at waking, a volume that the settings have not stored yet is silence.
    if (_audioSource)
        _audioSource->volume = Preferences::GetFloat(SOUND_VOLUME_KEY, 0);
}

void WheelOfFortuneSoundController::OnStart()
{
    WheelModelWait::Start(*this, "WheelOfFortuneSoundController", [this](WheelOfFortuneData& model) {
        model.SubscribeToChangeWheelState(BIND(OnWheelStateChanged));
    });
}

void WheelOfFortuneSoundController::OnWheelStateChanged(WheelState state)
{
    if (state == WheelState::ReadyToGetReward)
        PlayOneShot(SoundKey::WinDialog);
    else if (state == WheelState::RewardReceived)
        PlayOneShot(SoundKey::GetReward);
}

// Uses find, since the map's index operator would insert an empty entry and cannot be used in a
// const method. A label with a null clip counts as missing too, and both cases are logged.
std::shared_ptr<SoundClip> WheelOfFortuneSoundController::ClipOf(SoundKey key) const
{
    const auto found = _sounds.find(key);
    if (found == _sounds.end() || !found->second) {
        Logger::Error(Format("AudioClip with key \"{0}\" not found!", EnumName(key)));
        return nullptr;
    }
    return found->second;
}

void WheelOfFortuneSoundController::PlayOneShot(SoundKey key)
{
    const auto clip = ClipOf(key);
    if (!clip || !_audioSource)
        return;
    // SetPitch may have left another pitch on the shared source.
    _audioSource->pitch = 1;
    _audioSource->PlayOneShot(clip);
}

// Loops the clip until Stop or another clip replaces it. A missing clip leaves whatever is playing
// untouched.
void WheelOfFortuneSoundController::Play(SoundKey key)
{
    const auto clip = ClipOf(key);
    if (!clip || !_audioSource)
        return;
    _audioSource->pitch = 1;
    _audioSource->loop = true;
    _audioSource->SetClip(clip);
    _audioSource->Play();
}

void WheelOfFortuneSoundController::Stop()
{
    if (!_audioSource)
        return;
    _audioSource->SetClip(nullptr);
    _audioSource->Stop();
}

void WheelOfFortuneSoundController::SetPitch(float pitch)
{
    if (_audioSource)
        _audioSource->pitch = pitch;
}
