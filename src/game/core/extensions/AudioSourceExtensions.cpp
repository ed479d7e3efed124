/*
 * Plays clips at the volume from the settings, and copies the sound properties of one source to
 * another, given directly or by a sound set.
 */
#include "game/core/extensions/AudioSourceExtensions.h"

#include "engine/audio/SoundSource.h"
#include "game/core/components/SoundSetItem.h"
#include "game/server/settings/Settings.h"

namespace AudioSourceExtensions {

void PlayVolumed(const Ref<SoundSource>& source, const std::shared_ptr<SoundClip>& clip)
{
    // The volume is read at each call, so a changed setting applies from the next sound on.
    if (clip)
        source->PlayOneShot(clip, Settings::SoundVolume());
}

void CopyProperties(const Ref<SoundSource>& source, const Ref<SoundSource>& properties)
{
    // Overwrites the target's own values, volume included, so individual adjustments must come
    // after the copy.
    source->rolloff = properties->rolloff;
    source->group = properties->group;
    source->minDistance = properties->minDistance;
    source->maxDistance = properties->maxDistance;
    source->volume = properties->volume;
    source->spatialBlend = properties->spatialBlend;
    source->spread = properties->spread;
    source->spreadCurve = properties->spreadCurve;
    source->reverbMixCurve = properties->reverbMixCurve;
    source->spatialBlendCurve = properties->spatialBlendCurve;
    source->rolloffCurve = properties->rolloffCurve;
}

void CopyProperties(const Ref<SoundSource>& source, const SoundSetItem& soundSet)
{
    CopyProperties(source, soundSet.propertySource);
}

} // namespace AudioSourceExtensions
