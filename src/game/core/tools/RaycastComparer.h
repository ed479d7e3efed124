#pragma once

#include "engine/physics/Physics.h"

/// Sorts hits so that the nearest comes first: `std::ranges::stable_sort(hits, RaycastComparer())`.
struct RaycastComparer {
    static int Compare(const engine::RayHit& x, const engine::RayHit& y)
    {
        return (x.distance > y.distance) - (x.distance < y.distance);
    }

    bool operator()(const engine::RayHit& x, const engine::RayHit& y) const { return Compare(x, y) < 0; }
};
