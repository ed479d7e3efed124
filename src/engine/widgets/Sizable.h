#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Anchor.h"

#include <optional>

namespace engine {

/// A component that gives its object a rectangle, which docks, stacks and hit boxes go by.
class Sizable {
public:
    /// In the object's space. None if it was given no size and takes that of another component.
    virtual std::optional<Rect> OwnArea() const = 0;

    /// An axis that is not given keeps its length.
    virtual void Stretch(std::optional<float> width, std::optional<float> height) = 0;

protected:
    ~Sizable() = default;
};

/// The rectangle of the first component of the object that has one.
std::optional<Rect> AreaOf(const SceneObject& object);

/// The object's rectangle in its parent's space; for an object without one, that of all its active descendants.
std::optional<Rect> AreaInParent(const SceneObject& object);

/// Stretches every component of the object that has a rectangle.
void StretchObject(SceneObject& object, std::optional<float> width, std::optional<float> height);

/// The box around a rectangle of an object's space.
Bounds AreaToWorld(const SceneObject& object, const Rect& area);
/// A rectangle of the world's x and y in the space of an upright object.
Rect AreaFromWorld(const SceneObject& object, const Rect& area);

inline Rect Flatten(const Bounds& bounds)
{
    return Rect::FromCenter(Vector2(bounds.center), Vector2(bounds.size));
}

/// The base of the components that have a rectangle but show nothing.
class Sized : public Component, public Sizable {
public:
    void Describe(Fields& field) override;

    /// In the object's space. Without a size of its own it is that of the object's sprite, label or other component.
    Rect Area() const;
    Vector2 Size() const { return Area().Size(); }
    void SetSize(Vector2 value);
    Bounds WorldBounds() const { return AreaToWorld(Object(), Area()); }

    std::optional<Rect> OwnArea() const override;
    void Stretch(std::optional<float> width, std::optional<float> height) override;

protected:
    virtual void OnResized() {}

    std::optional<Vector2> size;
    Anchor anchor = Anchor::Center;
};

} // namespace engine
