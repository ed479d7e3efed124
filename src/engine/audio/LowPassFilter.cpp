#include "engine/audio/LowPassFilter.h"

#include "engine/content/Fields.h"

#include <cmath>

namespace engine {

REGISTER_COMPONENT(LowPassFilter);

void LowPassFilter::Describe(Fields& field)
{
    field("cutoff", cutoff);
}

float LowPassFilter::TrebleGain() const
{
    // The device has a shelf at a fixed place, so it gets what a two-pole filter would leave in the shelf's middle.
    constexpr float TREBLE_HERTZ = 8000;
    return cutoff > 0 ? 1 / std::sqrt(1 + std::pow(TREBLE_HERTZ / cutoff, 4.0f)) : 0;
}

} // namespace engine
