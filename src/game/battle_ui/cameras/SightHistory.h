#pragma once

#include "game/Engine.h"

#include <deque>

/// Where a watched unit has lately been looking. The average keeps the camera from sharing its every twitch.
class SightHistory {
public:
    /// Gives the average of the last `listCount` points.
    Vector3 Add(Vector3 point, int listCount)
    {
        smoothLookPoint.push_back(point);
        if (CountOf(smoothLookPoint) > std::max(listCount, 1))
            smoothLookPoint.pop_front();

        Vector3 sum;
        for (const Vector3& recent : smoothLookPoint)
            sum += recent;
        return sum / static_cast<float>(smoothLookPoint.size());
    }

private:
    std::deque<Vector3> smoothLookPoint;
};
