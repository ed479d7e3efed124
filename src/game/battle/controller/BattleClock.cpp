/*
 * Adds up battle time from frame steps and from differences between network timestamps.
 */
#include "game/battle/controller/BattleClock.h"

#include "engine/base/Numbers.h"

#include <cmath>
#include <limits>
#include <utility>

void BattleClock::Run(float frameSeconds, double networkTime, float longestStep)
{
    timeInBattleLocal += frameSeconds;
    timeInBattlePhoton += DeltaTimePhoton(networkTime, longestStep);
}

void BattleClock::Prolong(float seconds)
{
    timeInBattleLocal -= seconds;
    timeInBattlePhoton -= seconds;
}

int BattleClock::WholeSecondsLeft() const
{
    return std::isinf(SecondsLeft()) ? std::numeric_limits<int>::min() : engine::ToInt(SecondsLeft());
}

float BattleClock::DeltaTimePhoton(double networkTime, float longestStep)
{
    const double previous = std::exchange(previousPhotonTime, networkTime);
    const auto step = static_cast<float>(networkTime - previous);
    // The first call has no earlier stamp and counts as 0. The stamp was already replaced above,
    // so after a dropped jump the next step is measured normally.
    return previous <= 0 || std::abs(step) > longestStep ? 0 : step;
}
