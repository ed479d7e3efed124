#pragma once

#include "engine/base/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/QuadBatch.h"
#include "engine/widgets/Sizable.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Canvas;
class ScrollArea;

/// Something flat that shows: a sprite, a label or a mask. Disabling it hides it.
///
/// It is drawn by the nearest canvas above it, which is normally an interface camera's, or else by the main interface
/// camera; its layer does not matter. Widgets are drawn by sorting order, then from far to near, then in tree order.
class Widget : public Drawable, public Sizable {
public:
    void Describe(Fields& field) override;

    Color GetColor() const { return color ? *color : DefaultColor(); }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { color = GetColor().WithAlpha(alpha); }

    Anchor GetAnchor() const { return anchor; }
    void SetAnchor(Anchor value);

    /// Beside the object's own scale, and without effect on its children. A negative one mirrors.
    Vector2 Scale() const { return scale; }
    void SetScale(Vector2 value);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// In the object's space, with `Scale` applied. These are right at once after any change, also while hidden.
    Rect LocalArea() const { return Scaled(UnscaledArea()); }
    Bounds WorldBounds() const override { return AreaToWorld(Object(), LocalArea()); }
    std::optional<Rect> OwnArea() const override { return LocalArea(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRearranged() override;

    virtual Rect UnscaledArea() const = 0;
    virtual Color DefaultColor() const { return Color::WHITE; }
    virtual void OnScaleChanged() {}

    /// Gives the quads in the object's space, and sets the style's texture, tint and blend. `pixelsPerUnit` says how
    /// large a unit of that space is on the screen.
    virtual std::span<const Quad> Paint(QuadStyle& style, float pixelsPerUnit) = 0;

    /// Whether the origin should lie on a whole pixel.
    virtual bool SnapsToPixels() const { return false; }

    Rect Scaled(const Rect& area) const;

    std::optional<Color> color;
    Anchor anchor = Anchor::Center;
    Vector2 scale{1, 1};
    int sortingOrder = 0;
    std::vector<Quad> quads;
    bool quadsAreStale = true;

private:
    friend class Canvas;

    void FindPlace();

    Ref<Canvas> canvas;
    Ref<ScrollArea> scroller; ///< The nearest one above.
};

} // namespace engine
