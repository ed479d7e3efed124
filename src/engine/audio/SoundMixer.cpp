/*
 * Keeps one level in decibels for each of two parameters, finds it by name through a pointer to
 * member, and turns it into a linear factor when asked for a gain.
 */
#include "engine/audio/SoundMixer.h"

#include <cmath>

namespace engine {

SoundMixer& SoundMixer::Master()
{
    static SoundMixer master;
    return master;
}

float SoundMixer::* SoundMixer::Find(std::string_view name)
{
    if (name == "sfxVolume")
        return &SoundMixer::effectsDecibels;
    return name == "musicVolume" ? &SoundMixer::musicDecibels : nullptr;
}

bool SoundMixer::SetParameter(std::string_view name, float decibels)
{
    const auto parameter = Find(name);
    if (parameter)
        this->*parameter = decibels;
    return parameter != nullptr;
}

std::optional<float> SoundMixer::Parameter(std::string_view name) const
{
    const auto parameter = Find(name);
    return parameter ? std::optional(this->*parameter) : std::nullopt;
}

float SoundMixer::Gain(SoundGroup group) const
{
    if (group == SoundGroup::Master)
        return 1;
    // Twenty decibels are a factor of ten in amplitude: 0 gives 1, -20 gives 0.1 and -80 gives
    // 0.0001.
    return std::pow(10.0f, (group == SoundGroup::Music ? musicDecibels : effectsDecibels) / 20);
}

} // namespace engine
