#pragma once

#include "engine/base/Enum.h"

#include <optional>
#include <string_view>

namespace engine {

/// `Master` passes by the gains of the other two.
NAMED_ENUM(SoundGroup, Master, Effects, Music);

/// The gains of the sound groups, as the parameters "sfxVolume" and "musicVolume", in decibels.
class SoundMixer {
public:
    static SoundMixer& Master();

    /// Tells whether there is such a parameter.
    bool SetParameter(std::string_view name, float decibels);
    std::optional<float> Parameter(std::string_view name) const;

    /// As a factor.
    float Gain(SoundGroup group) const;

private:
    static float SoundMixer::* Find(std::string_view name);

    float effectsDecibels = 0;
    float musicDecibels = 0;
};

} // namespace engine
