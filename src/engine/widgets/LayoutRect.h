#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/Sizable.h"

namespace engine {

/// An unseen rectangle: a frame for docked children, and something for code to measure and reshape.
class LayoutRect : public Sized {
public:
    Vector3 LocalMin() const { return {Area().Min(), 0}; }
    Vector3 LocalMax() const { return {Area().Max(), 0}; }
    Vector3 WorldMin() const { return WorldBounds().Min(); }
    Vector3 WorldMax() const { return WorldBounds().Max(); }

    /// Moves the bottom left and the top right corner by world units. The object moves with its anchor. With its
    /// children, they move along and docked ones are fitted; without, they stay where they are.
    void Reshape(Vector2 minShift, Vector2 maxShift, bool withChildren = true);
    /// Puts the two corners on points of the world.
    void SetWorldCorners(Vector2 min, Vector2 max, bool withChildren = true);

    /// Raised by every `Reshape`, and whenever the size changes in another way.
    Event<Ref<LayoutRect>> reshaped;

protected:
    void OnResized() override { reshaped(this); }
};

} // namespace engine
