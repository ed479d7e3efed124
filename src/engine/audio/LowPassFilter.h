#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// While enabled, muffles the sound sources of its object.
class LowPassFilter : public Component {
public:
    void Describe(Fields& field) override;

    /// The share of the treble that gets through.
    float TrebleGain() const;

    float cutoff = 5000; ///< In hertz.
};

} // namespace engine
