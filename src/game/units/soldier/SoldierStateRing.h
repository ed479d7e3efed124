#pragma once

#include "game/Engine.h"

#include <array>

/// What the owner of a soldier sends in one tick.
struct SoldierState {
    bool IsSound() const; ///< Every number is finite.

    double timestamp = 0; ///< Network time.
    Vector3 pos;
    Quaternion rot;
    Vector2 controls;
    Vector2 aimingAngles;
    Vector3 camSightPoint;
    Vector3 gunSightPoint;
};

/// The last states that the copy of a soldier has received.
class SoldierStateRing {
public:
    static constexpr int CAPACITY = 20;

    void Add(const SoldierState& state);
    int Count() const { return count; }

    /// Blends the two states around that time, but for the controls, which are the older one's. Beyond either end it
    /// gives the state at that end. The ring must not be empty.
    SoldierState At(double time) const;

private:
    std::array<SoldierState, CAPACITY> states; ///< The newest first.
    int count = 0;
};
