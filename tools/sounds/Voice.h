#pragma once

#include "Recipe.h"
#include "Signal.h"

#include <random>

namespace sounds {

/// Adds one layer of one note to `signal`, which grows to hold it. `colour` multiplies every frequency, to make
/// variants.
void AddVoice(Signal& signal, const Layer& layer, const Note& note, float pan, float colour, std::mt19937& random);

} // namespace sounds
