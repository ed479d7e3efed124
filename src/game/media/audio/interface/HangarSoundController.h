#pragma once

#include "game/Engine.h"
#include "game/core/messages/GlobalMessages.h"

#include <map>

class IMessageBrokerGlobal;
class IMessageBrokerHangar;

namespace engine {
class SoundClip;
class SoundSource;
} // namespace engine

using HangarButtonSounds = PlaySoundMessage::ButtonSounds;

/// Plays the hangar's button sounds, which anybody asks for with a `PlaySoundMessage`.
class HangarSoundController : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar);
    void Describe(Fields& field) override;

    void PlayVoid(HangarButtonSounds sound);

    /// Also plays the sound. 0 for one without a clip.
    float GetAudioClipLengthInSeconds(HangarButtonSounds sound);

    /// For editing: lets a sound play another of the clips, and appends an empty slot.
    void UpdateElement(HangarButtonSounds sound, int index) { hangarSounds[sound] = index; }
    void AddElement() { clips.emplace_back(); }

private:
    void OnWake() override;
    void UpdateElems();
    void OnPlaySound(const PlaySoundMessage& message) { PlayVoid(message.sound); }
    const std::shared_ptr<SoundClip>& ClipOf(HangarButtonSounds sound) const;

    std::vector<std::shared_ptr<SoundClip>> clips; ///< In the order of the sounds.
    std::map<HangarButtonSounds, int> hangarSounds;
    Ref<SoundSource> source;
    Ref<IMessageBrokerGlobal> globalBroker;
    Ref<IMessageBrokerHangar> hangarBroker;
};
