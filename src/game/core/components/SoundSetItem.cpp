/*
 * Picks a random clip from the set and plays it on the caller's source through
 * AudioSourceExtensions.
 */
#include "game/core/components/SoundSetItem.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "game/core/extensions/AudioSourceExtensions.h"

REGISTER_ASSET(SoundSetItem);

void SoundSetItem::Describe(Fields& field)
{
    field("propertySource", propertySource);
    field("items", items);
}

std::shared_ptr<SoundClip> SoundSetItem::GetRandom() const
{
    return items.empty() ? nullptr : Random::Source().Pick(items);
}

bool SoundSetItem::PlayRandom(const Ref<SoundSource>& source, float pitch) const
{
    const std::shared_ptr<SoundClip> clip = GetRandom();
    if (!clip)
        return false;
    // Zero, the default, or a negative value keeps the source's present pitch, which may stem from
    // an earlier call.
    if (pitch > 0)
        source->pitch = pitch;
    AudioSourceExtensions::PlayVolumed(source, clip);
    return true;
}
