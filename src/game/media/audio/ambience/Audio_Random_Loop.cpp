/*
 * Plays randomly drawn clips through a source on its own object. Starting finds or adds the source
 * and sets it up, then launches a routine that waits for silence, pauses, draws a clip and a
 * pitch, and plays.
 */
#include "game/media/audio/ambience/Audio_Random_Loop.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENT(Audio_Random_Loop);

void Audio_Random_Loop::Describe(Fields& field)
{
    field.Required("clips", clips);
    field("output", output);
    field("minDelay", minDelay);
    field("maxDelay", maxDelay);
    field("minPitch", minPitch);
    field("maxPitch", maxPitch);
    field("spatialBlend", spatialBlend);
    field("loop", loop);
}

void Audio_Random_Loop::OnStart()
{
    source = Object().GetOrAdd<SoundSource>();
    source->group = output;
    source->spatialBlend = spatialBlend;
    PlayRandomClips();
}

Routine Audio_Random_Loop::PlayRandomClips()
{
    do {
        co_await NextFrame();
        // Waiting for silence first makes the delay a gap between clips, not between their starts.
        co_await Until([this] { return !source->IsPlaying(); });
        co_await Seconds(Random::Range(minDelay, maxDelay));

        source->SetClip(Random::Source().Pick(clips));
        source->pitch = Random::Range(minPitch, maxPitch);
        source->loop = loop;
        source->Play();
    } while (!loop);
}
