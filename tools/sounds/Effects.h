#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace sounds {

/// Saturates the peaks, which makes a shot louder and rougher.
void Drive(Signal& signal, float amount);
void AddEcho(Signal& signal, const Echo& echo);
void AddReverb(Signal& signal, const Reverb& reverb);
/// Takes out what is too low to hear, and with it any offset from zero.
void RemoveOffset(Signal& signal);
/// Lays everything that rings past the end over the beginning, so that the loop has no seam.
void CloseLoop(Signal& signal, float seconds);
/// Cuts the inaudible end and fades to zero.
void TrimTail(Signal& signal);
void Normalise(Signal& signal, float peak);

} // namespace sounds
