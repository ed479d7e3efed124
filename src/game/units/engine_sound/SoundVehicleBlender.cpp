/*
 * Keeps all loops of an engine playing and mixes them by volume alone. `OnStart` joins the
 * forward, idle and backward loops into one list and makes a source for each. `OnUpdate` then sets
 * each volume from the latest rate given to `SetRpmQualifier`.
 */
#include "game/units/engine_sound/SoundVehicleBlender.h"

#include "engine/audio/SoundClip.h"
#include "engine/content/Fields.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(SoundVehicleBlender);

void VehicleSoundItem::Describe(Fields& field)
{
    field("name", name);
    field("clip", clip);
    field("min", min);
    field("normMin", normMin);
    field("normMax", normMax);
    field("max", max);
    field("usePitch", usePitch);
    field("pitchMin", pitchMin);
    field("pitchNormMin", pitchNormMin);
    field("pitchNormMax", pitchNormMax);
    field("pitchMax", pitchMax);
}

float VehicleSoundItem::WeightAt(float rate) const
{
    if (rate < min || rate > max)
        return 0;
    // With a band of 0, 10, 20 and 40, a rate of 5 gives 0.5, and so does 30. Equal bounds make a
    // hard edge and never divide by zero, because no rate can then lie between them.
    if (rate < normMin)
        return (rate - min) / (normMin - min);
    return rate > normMax ? (max - rate) / (max - normMax) : 1;
}

void SoundVehicleBlender::Describe(Fields& field)
{
    field("moveForwardSounds", moveForwardSounds);
    field("idleSound", idleSound);
    field("moveBackwardSounds", moveBackwardSounds);
}

void SoundVehicleBlender::OnStart()
{
    allSounds = moveForwardSounds;
    allSounds.push_back(idleSound);
    allSounds.insert(allSounds.end(), moveBackwardSounds.begin(), moveBackwardSounds.end());
    Logger::Info("Start EngineSoundSwitcher");

    // The sources must keep the order of `allSounds`, since `OnUpdate` pairs the two by index.
    for (const VehicleSoundItem& sound : allSounds)
        audioSources.push_back(SetAudioSource(sound.clip, true, 0));
    Play();
}

void SoundVehicleBlender::OnUpdate()
{
    for (std::size_t i = 0; i < audioSources.size(); ++i)
        audioSources[i]->SetVolume(allSounds[i].WeightAt(speed));
}

void SoundVehicleBlender::Play()
{
    for (const auto& source : audioSources)
        source->Play();
}

void SoundVehicleBlender::Stop()
{
    for (const auto& source : audioSources)
        source->Stop();
}
