#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

#include <optional>
#include <vector>

/// The places of a map's bonuses: its children, each with a number from 1 up at the end of its name.
class BonusPoints : public Component {
public:
    struct Place {
        int number = 0;
        Vector3 position;
    };

    /// Locks a free point; none if all are taken.
    static std::optional<Place> GetRandomPoint();
    static void LockPoint(int number);
    static void UnlockPoint(int number);
    /// Free or not; 0 on a map without them.
    static int Count() { return instance ? CountOf(instance->points) : 0; }

private:
    void OnWake() override;

    static inline Ref<BonusPoints> instance;

    OrderedMap<int, Ref<SceneObject>> points;
    std::vector<int> free;
};
