/*
 * Lowers a low-pass filter's cutoff while a ray from the object to the main camera hits the
 * default or terrain layer, and raises it once the way is clear. OnWake() finds the source and
 * finds or adds the filter, which OnUpdate() then adjusts while a clip plays.
 */
#include "game/media/audio/AudioObstacleCutoff.h"

#include "engine/audio/LowPassFilter.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/tools/MiscTools.h"

REGISTER_COMPONENT(AudioObstacleCutoff);

void AudioObstacleCutoff::Describe(Fields& field)
{
    field("speed", speed);
    field("minFrequency", minFrequency);
}

void AudioObstacleCutoff::OnWake()
{
    source = Object().Get<SoundSource>();
    layerMask = MiscTools::GetLayerMask({Layer::Key::Default, Layer::Key::Terrain});

    filter = Object().Get<LowPassFilter>();
    if (!filter) {
        filter = Object().Add<LowPassFilter>();
        filter->cutoff = INITIAL_FREQUENCY;
    }
}

void AudioObstacleCutoff::OnUpdate()
{
    if (!source->IsPlaying() || !source->Clip())
        return;

    const float target = IsBlocked() ? minFrequency : INITIAL_FREQUENCY;
    // At the default speed a long clip's cutoff moves by 1.5 * 21990 = 32985 a second, so the way
    // from 21990 down to 4186 takes about 0.54 seconds.
    if (source->Clip()->Length() < INSTANT_CUTOFF_CLIP_LENGTH)
        filter->cutoff = target;
    else
        filter->cutoff = MoveTowards(filter->cutoff, target, speed * INITIAL_FREQUENCY * Time::Delta());
}

bool AudioObstacleCutoff::IsBlocked() const
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;

    const Vector3 from = Object().Position();
    const Vector3 to = camera->Object().Position();
    return Physics::Raycast(from, Normalized(to - from), Distance(from, to), layerMask).has_value();
}
