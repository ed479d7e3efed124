#pragma once

#include "game/Engine.h"

#include <vector>

/// The effects that follow a unit within a volume of the map, whose colliders have the tag "Trigger".
class TriggerSettings : public Component {
public:
    void Describe(Fields& field) override;

    int GetPointCount() const { return pointCount; }
    bool IsNeedLabels() const { return isNeedLabels; }
    const std::string& GetEffect(int index) const { return effects.at(index); }
    /// In halves of the unit's size, and in units taken off that. Zero for a point that has none.
    Vector3 GetPosition(int index) const;
    Vector3 GetOffset(int index) const;

private:
    int pointCount = 0;
    bool isNeedLabels = false;
    std::vector<Vector3> position;
    std::vector<Vector3> offset;
    std::vector<std::string> effects;
};
