/*
 * Plays the clip that belongs to a requested button sound. Waking fills the map from sounds to
 * clip indices, then finds or adds a source, and subscribes last, so that a message finds both
 * ready. Construct must run before that, since the subscription needs the global broker.
 */
#include "game/media/audio/interface/HangarSoundController.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Fields.h"
#include "game/core/extensions/AudioSourceExtensions.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(HangarSoundController);

namespace {

// Relies on TabSelectSound being the last sound and on the values running from 0 without gaps.
constexpr int SOUND_COUNT = static_cast<int>(HangarButtonSounds::TabSelectSound) + 1;

} // namespace

void HangarSoundController::Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar)
{
    globalBroker = global;
    hangarBroker = hangar;
}

void HangarSoundController::Describe(Fields& field)
{
    field("clips", clips);
}

void HangarSoundController::OnWake()
{
    UpdateElems();

    source = Object().Get<SoundSource>();
    if (!source) {
        source = Object().Add<SoundSource>();
        Logger::Info("DO NOT HAVE AUDIOSOURCE ON " + Object().Name() + "!");
    }
    globalBroker->Receive<PlaySoundMessage>().Subscribe(BIND(OnPlaySound));
}

void HangarSoundController::UpdateElems()
{
    // An index that UpdateElement has already set is kept; other sounds get their own number.
    for (int i = 0; i < SOUND_COUNT; ++i)
        hangarSounds.try_emplace(static_cast<HangarButtonSounds>(i), i);
    // Empty slots make every default index valid when content lists fewer clips.
    while (CountOf(clips) < SOUND_COUNT)
        AddElement();
}

void HangarSoundController::PlayVoid(HangarButtonSounds sound)
{
    AudioSourceExtensions::PlayVolumed(source, ClipOf(sound));
}

float HangarSoundController::GetAudioClipLengthInSeconds(HangarButtonSounds sound)
{
    PlayVoid(sound);
    const std::shared_ptr<SoundClip>& clip = ClipOf(sound);
    return clip ? clip->Length() : 0;
}

const std::shared_ptr<SoundClip>& HangarSoundController::ClipOf(HangarButtonSounds sound) const
{
    return ItemAt(clips, hangarSounds.at(sound));
}
