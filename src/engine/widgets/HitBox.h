#pragma once

#include "engine/widgets/Sizable.h"

namespace engine {

class InterfaceCamera;

/// Where an object takes touches. The nearest enabled one takes a touch even if nothing listens to it, which is how a
/// dialog blocks what lies behind. Without a size it has that of the object's sprite, label or layout rectangle.
class HitBox : public Sized {
public:
    /// The one that takes a touch at a point of the screen: that of the camera drawn last, then the nearest, then the
    /// last in the tree.
    static Ref<HitBox> At(Vector2 screenPoint);

    void Describe(Fields& field) override;

    /// In the object's space.
    Vector2 Center() const { return Area().Center(); }
    void SetCenter(Vector2 value);

    /// What a scroll area has clipped away is not part of the box.
    bool Contains(Vector2 worldPoint) const;

    std::optional<Rect> OwnArea() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRearranged() override;

private:
    bool IsInFrontOf(const HitBox& other) const;

    Vector2 offset{};
    float margin = 0; ///< Reaches this much further on every side, for small things that fingers must hit.
    Ref<InterfaceCamera> ownCamera;
};

} // namespace engine
