#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Footprint;

/// An upright box or capsule that moves with its object. Agents steer round it, but paths lead through it.
/// Sizes are in the object's space.
class NavigationObstacle : public Component {
public:
    void Describe(Fields& field) override;

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

    /// A capsule is as wide as the larger of x and z.
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

    bool IsCapsule() const { return capsule; }
    void SetCapsule(float radius, float height = 2);
    void SetBox(Vector3 newSize);

    Footprint WorldFootprint() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 center;
    Vector3 size{1, 1, 1};
    bool capsule = false;
};

} // namespace engine
