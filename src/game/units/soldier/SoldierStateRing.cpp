/*
 * Keeps a copy's latest received states and rebuilds the state for a chosen moment between them.
 * Add puts each arrival in front, and At walks back from there, so it relies on timestamps that
 * fall with the index.
 */
#include "game/units/soldier/SoldierStateRing.h"

#include "engine/base/Finite.h"

#include <algorithm>

bool SoldierState::IsSound() const
{
    return IsFinite(pos) && IsFinite(rot) && IsFinite(controls) && IsFinite(aimingAngles) && IsFinite(camSightPoint) &&
           IsFinite(gunSightPoint);
}

void SoldierStateRing::Add(const SoldierState& state)
{
    // When the ring is full, the shift drops the oldest state.
    std::shift_right(states.begin(), states.end(), 1);
    states.front() = state;
    count = std::min(count + 1, CAPACITY);
}

SoldierState SoldierStateRing::At(double time) const
{
    constexpr double SHORTEST_GAP = 0.0001;

    int index = 0;
    // Stops at the first state that is not later than the time. With stamps 10.3, 10.2 and 10.1
    // and time 10.25 it stops at index 1, so t is 0.05 / 0.1 = 0.5.
    while (index + 1 < count && states[index].timestamp > time)
        ++index;
    const SoldierState& older = states[index];
    const SoldierState& newer = states[std::max(index - 1, 0)];
    const double gap = newer.timestamp - older.timestamp;
    // Two states with nearly the same stamp, or one state taken as both, would mean dividing by
    // about zero.
    const float t = gap > SHORTEST_GAP ? static_cast<float>((time - older.timestamp) / gap) : 0;

    return {.timestamp = time,
            .pos = Lerp(older.pos, newer.pos, t),
            .rot = Lerp(older.rot, newer.rot, t),
            .controls = older.controls,
            .aimingAngles = Lerp(older.aimingAngles, newer.aimingAngles, t),
            .camSightPoint = Lerp(older.camSightPoint, newer.camSightPoint, t),
            .gunSightPoint = Lerp(older.gunSightPoint, newer.gunSightPoint, t)};
}
