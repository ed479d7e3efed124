/*
 * Finds, converts and changes the rectangles of objects through their Sizable components. AreaOf
 * takes the first component that reports a rectangle of its own, and AreaInParent falls back on
 * the children where there is none. A Sized without a size reports none itself, so Area can ask
 * AreaOf for another component's rectangle without coming back to itself.
 */
#include "engine/widgets/Sizable.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Dock.h"

namespace engine {

std::optional<Rect> AreaOf(const SceneObject& object)
{
    for (const auto& component : object.Components()) {
        if (const Sizable* sizable = CastComponent<Sizable>(component.get())) {
            if (const auto area = sizable->OwnArea())
                return area;
        }
    }
    return std::nullopt;
}

std::optional<Rect> AreaInParent(const SceneObject& object)
{
    std::optional<Rect> area = AreaOf(object);
    if (!area) {
        for (const auto& child : object.Children()) {
            // Children report in this object's space, so their parts can be joined directly;
            // inactive ones take up no room.
            if (const auto part = child->IsActiveSelf() ? AreaInParent(*child) : std::nullopt)
                area = area ? area->Union(*part) : part;
        }
    }
    if (!area)
        return std::nullopt;

    const Vector2 position(object.LocalPosition());
    const Vector2 scale(object.LocalScale());
    // Example: -10 to 10 at scale 2 and position 5 becomes -15 to 25. Rotation is not counted.
    return AreaBetween(position + area->Min() * scale, position + area->Max() * scale);
}

void StretchObject(SceneObject& object, std::optional<float> width, std::optional<float> height)
{
    for (const Ref<Sizable>& sizable : object.GetAll<Sizable>()) {
        if (sizable && sizable->OwnArea())
            sizable->Stretch(width, height);
    }
}

Bounds AreaToWorld(const SceneObject& object, const Rect& area)
{
    return Bounds{{area.Center(), 0}, {area.Size(), 0}}.Transformed(object.LocalToWorld());
}

Rect AreaFromWorld(const SceneObject& object, const Rect& area)
{
    return AreaBetween(Vector2(object.PointToLocal({area.Min(), 0})), Vector2(object.PointToLocal({area.Max(), 0})));
}

void Sized::Describe(Fields& field)
{
    field("size", size);
    field("anchor", anchor);
}

Rect Sized::Area() const
{
    return (size ? OwnArea() : AreaOf(Object())).value_or(Rect{});
}

void Sized::SetSize(Vector2 value)
{
    if (size == value)
        return;
    size = value;
    Dock::FitChildren(Object());
    OnResized();
}

std::optional<Rect> Sized::OwnArea() const
{
    return size ? std::optional(AnchoredArea(*size, anchor)) : std::nullopt;
}

void Sized::Stretch(std::optional<float> width, std::optional<float> height)
{
    // The missing axis is filled from the current Size, so a component that borrowed its rectangle
    // has one of its own afterwards.
    SetSize({width.value_or(Size().x), height.value_or(Size().y)});
}

} // namespace engine
