/*
 * Plays short sounds from a shared pool of sources, which static calls reach through `instance`. A
 * play call takes an idle source of the wanted channel or adds one, places it, sets its clip and
 * volume, and starts it, which stamps the time. From OnStart() on, a loop trims sources that have
 * not been started lately. A source can vanish with the object it was hung under, so its entry is
 * tested before use.
 */
#include "game/media/audio/AudioDispatcher.h"

#include "engine/audio/SoundSource.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/settings/Settings.h"

#include <algorithm>

REGISTER_COMPONENT(AudioDispatcher);

namespace {

// The pool begins with this many `Master` sources, and the cleaning never shrinks it below this
// count, which includes attached sources.
constexpr int AUDIO_SOURCE_AMOUNT = 5;
constexpr float SOURCES_CLEANING_INTERVAL = 10;

/// Without a camera there is nothing to measure from, and every sound plays.
bool IsWithinEarshot(Vector3 position)
{
    const Ref<Camera> camera = Camera::Main();
    return !camera || Distance(camera->Object().Position(), position) <= AudioDispatcher::MaxDistance();
}

bool Plays(const AudioSourceInsert& insert, const AudioDispatcher::Clip& clip)
{
    return insert.source && insert.source->Clip() == clip && insert.source->IsPlaying();
}

} // namespace

void AudioDispatcher::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
    CheckInstance();
}

void AudioDispatcher::CheckInstance()
{
    // Both Construct() and OnWake() call this, so whichever runs first registers the dispatcher. A
    // later dispatcher leaves a registered one in place.
    if (!instance)
        instance = this;
}

void AudioDispatcher::OnWake()
{
    CheckInstance();
    Dispatcher::Subscribe(EventId::BattleSettingsSubmited, BIND(SetAudioSourcesVolume));
    broker->Receive<SettingsSubmitedMessage>().Subscribe(BIND(SetAudioSourcesVolume));

    for (int i = 0; i < AUDIO_SOURCE_AMOUNT; ++i)
        AddInsert(Channel::Master);
    SetAudioSourcesVolume();
}

void AudioDispatcher::PlayClip(const Clip& clip)
{
    if (!clip || !instance)
        return;

    AudioSourceInsert& insert = instance->FindFreeInsert(Channel::Master);
    insert.source->volume = Settings::SoundVolume();
    insert.source->Object().SetPosition(instance->Object().Position());
    insert.source->SetClip(clip);
    insert.Play();
}

void AudioDispatcher::PlayClipAtPosition(const Clip& clip, float volume, Channel channel, Vector3 position,
                                         const Ref<SceneObject>& parent)
{
    // Distance is tested once, at the start: a sound begun 70 away from the camera is dropped and
    // takes no source, even if the camera then comes nearer.
    if (!clip || !instance || !IsWithinEarshot(position))
        return;

    AudioSourceInsert& insert = instance->FindFreeInsert(channel);
    SceneObject& object = insert.source->Object();
    object.SetPosition(position);
    insert.source->SetClip(clip);
    insert.source->volume = volume;

    // An idle source may still hang below the parent of its last sound, so a call without a parent
    // moves it back under its first one. `Keep::World` holds the position set above through the
    // change.
    const Ref<SceneObject>& newParent = parent ? parent : insert.initialParent;
    if (object.Parent() != newParent)
        object.SetParent(newParent, Keep::World);
    insert.Play();
}

void AudioDispatcher::PlayClipAtPosition(const Clip& clip, Vector3 position, const Ref<SceneObject>& parent)
{
    PlayClipAtPosition(clip, Channel::Master, position, parent);
}

void AudioDispatcher::PlayClipAtPosition(const Clip& clip, const Ref<SceneObject>& parent)
{
    PlayClipAtPosition(clip, Channel::Master, parent->Position(), parent);
}

void AudioDispatcher::PlayClipAtPosition(const Clip& clip, float volume, const Ref<SceneObject>& parent)
{
    PlayClipAtPosition(clip, volume, Channel::Master, parent);
}

void AudioDispatcher::PlayClipAtPosition(const Clip& clip, Vector3 position, float volume,
                                         const Ref<SceneObject>& parent)
{
    // With the player's volume at 0.5 and `volume` at 0.8 the source gets 0.4; the form called
    // here multiplies nothing itself.
    PlayClipAtPosition(clip, Settings::SoundVolume() * volume, Channel::Master, position, parent);
}

void AudioDispatcher::PlayClipAtPosition(const Clip& clip, float volume, Channel channel,
                                         const Ref<SceneObject>& parent)
{
    PlayClipAtPosition(clip, Settings::SoundVolume() * volume, channel, parent->Position(), parent);
}

void AudioDispatcher::PlayClipAtPosition(const Clip& clip, Channel channel, Vector3 position,
                                         const Ref<SceneObject>& parent)
{
    PlayClipAtPosition(clip, Settings::SoundVolume(), channel, position, parent);
}

void AudioDispatcher::Stop(const Clip& clip)
{
    if (!instance)
        return;

    for (const AudioSourceInsert& insert : instance->audioSourceInserts) {
        if (Plays(insert, clip))
            insert.source->Stop();
    }
}

bool AudioDispatcher::IsPlaying(const Clip& clip)
{
    return instance && std::ranges::any_of(instance->audioSourceInserts,
                                           [&](const AudioSourceInsert& insert) { return Plays(insert, clip); });
}

Ref<SoundSource> AudioDispatcher::CreateAudioSource(const Ref<SceneObject>& targetObject, Channel channel)
{
    // The attached source is not named by number, yet the count moves on: after pooled sources 0
    // to 4, attaching one makes the next pooled source number 6.
    ++instance->lastInsertId;
    instance->audioSourceInserts.push_back(AudioSourceInsert::CreateAttachedAudioSource(channel, targetObject));
    return instance->audioSourceInserts.back().source;
}

void AudioDispatcher::SetAudioSourcesVolume()
{
    for (const AudioSourceInsert& insert : audioSourceInserts) {
        if (insert.source)
            insert.source->volume = Settings::SoundVolume();
    }
}

// Growing the vector can move its entries, so use the returned reference before another source is
// added or removed.
AudioSourceInsert& AudioDispatcher::AddInsert(Channel channel)
{
    return audioSourceInserts.emplace_back(AudioSourceInsert::CreateAudioSource(lastInsertId++, channel, &Object()));
}

AudioSourceInsert& AudioDispatcher::FindFreeInsert(Channel channel)
{
    const auto idle = std::ranges::find_if(audioSourceInserts, [&](const AudioSourceInsert& insert) {
        return insert.channel == channel && insert.source && !insert.source->IsPlaying() &&
               !insert.isAttachedToSpecificObject;
    });
    return idle != audioSourceInserts.end() ? *idle : AddInsert(channel);
}

Task<> AudioDispatcher::SourcesCleaningAsync()
{
    while (true) {
        RemoveIdleSources();
        co_await Seconds(SOURCES_CLEANING_INTERVAL);
    }
}

/// Only the time of the last start counts, so a sound that plays for longer than that may be cut off.
void AudioDispatcher::RemoveIdleSources()
{
    // Going from the back keeps the indexes still to be visited valid after an erase. With seven
    // pooled entries, none started in the last 20 seconds, the last two go and the loop ends at
    // five.
    for (int i = CountOf(audioSourceInserts) - 1; i >= 0 && CountOf(audioSourceInserts) > AUDIO_SOURCE_AMOUNT; --i) {
        const AudioSourceInsert& insert = audioSourceInserts[i];
        if (insert.isAttachedToSpecificObject || (insert.source && insert.IsPlayedRecently()))
            continue;

        // The whole object goes, since CreateAudioSource() made it just to carry this source.
        if (insert.source)
            insert.source->Object().Destroy();
        audioSourceInserts.erase(audioSourceInserts.begin() + i);
    }
}
