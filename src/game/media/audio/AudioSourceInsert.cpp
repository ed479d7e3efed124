/*
 * Makes and configures the sound sources of the pool, either on a new object or on one the caller
 * owns. Both factories pass through the private constructor, which adds the source and remembers
 * the object's parent, so that the dispatcher can put a lent source back. Play() stamps the time
 * that IsPlayedRecently() measures from.
 */
#include "game/media/audio/AudioSourceInsert.h"

#include "engine/audio/SoundSource.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/media/audio/AudioObstacleCutoff.h"
#include "game/server/settings/Settings.h"
#include "game/startup/GameData.h"

namespace {

using Channel = AudioSourceInsert::Channel;

constexpr float SPREAD_DEGREES = 179;
constexpr int LOWEST_LEVEL_WITH_CUTOFF = 2;

bool Is3D(Channel channel)
{
    return channel == Channel::Crash || (channel == Channel::Master && !GameData::IsHangarScene());
}

} // namespace

AudioSourceInsert::AudioSourceInsert(Channel channel, SceneObject& object, bool attached)
    : source(AddSource(object, Is3D(channel))),
      initialParent(object.Parent()),
      channel(channel),
      isAttachedToSpecificObject(attached)
{
    // The source already exists here, from the initialiser list, because the cutoff looks for it
    // when it wakes. Attached objects get no cutoff from the pool.
    if (!attached && Is3D(channel) && static_cast<int>(Settings::GraphicsLevel()) >= LOWEST_LEVEL_WITH_CUTOFF)
        object.Add<AudioObstacleCutoff>();
}

AudioSourceInsert AudioSourceInsert::CreateAudioSource(int id, Channel channel, const Ref<SceneObject>& parent)
{
    return {channel, *SceneObject::Create(fmt::format("AudioSource_{0} ({1})", id, channel), parent), false};
}

AudioSourceInsert AudioSourceInsert::CreateAttachedAudioSource(Channel channel, const Ref<SceneObject>& targetObject)
{
    return {channel, *targetObject, true};
}

Ref<SoundSource> AudioSourceInsert::AddSource(SceneObject& object, bool is3D)
{
    const Ref<SoundSource> added = object.Add<SoundSource>();
    added->playOnEnable = false;
    added->rolloff = Rolloff::Linear;
    added->maxDistance = AudioDispatcher::MaxDistance();
    added->spread = SPREAD_DEGREES;
    added->spatialBlend = is3D ? 1 : 0;
    return added;
}

void AudioSourceInsert::Play()
{
    source->Play();
    lastPlayed = Time::Now();
}
