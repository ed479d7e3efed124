#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <map>
#include <memory>
#include <vector>

class IMessageBrokerGlobal;
enum class WheelState : int;
namespace engine {
class SoundClip;
class SoundSource;
} // namespace engine

/// The wheel's sounds: the win when the prize shows and the reward when it is taken. The page's animations play the
/// spin, its loop and its stop.
class WheelOfFortuneSoundController : public Component {
public:
    NAMED_ENUM(SoundKey, Spin, RotationLoop, Stop, WinDialog, GetReward);

    static constexpr float DEFAULT_SOUND_VOLUME = 0.5f;

    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }
    void Describe(Fields& field) override;

    void PlayOneShot(SoundKey key);
    void Play(SoundKey key);
    void Stop();
    void SetPitch(float pitch);
    void OnWheelStateChanged(WheelState state);

private:
    void OnWake() override;
    void OnStart() override;
    void OnSettingsSubmitted();
    std::shared_ptr<SoundClip> ClipOf(SoundKey key) const;

    std::vector<std::shared_ptr<SoundClip>> _soundClips;
    std::vector<SoundKey> _soundLabels;
    Ref<SoundSource> _audioSource;
    std::map<SoundKey, std::shared_ptr<SoundClip>> _sounds;
    Ref<IMessageBrokerGlobal> broker;
};
