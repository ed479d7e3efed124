/*
 * Describes a pool entry's fields and starts its source, noting the time; a subclass must set
 * `source` before Play().
 */
#include "game/media/audio/AudioDispatcherEntity.h"

#include "engine/audio/SoundSource.h"
#include "engine/content/Fields.h"

void AudioDispatcherEntity::Describe(Fields& field)
{
    field("channel", channel);
    field("id", id);
    field("IsAttachedToSpecificObject", isAttachedToSpecificObject);
}

void AudioDispatcherEntity::Play()
{
    source->Play();
    lastPlayed = Time::Now();
}
