#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/QuadBatch.h"

#include <vector>

namespace engine {

class InterfaceCamera;
class Widget;

/// Draws the widgets on and below its object. Every interface camera has one. On any other object it shows them in the
/// 3D world, as one flat thing, to the cameras that see the object's layer: a name and a health bar over a soldier.
class Canvas : public Drawable {
public:
    void Describe(Fields& field) override;
    Bounds WorldBounds() const override;
    void AddQuads(QuadBatch& batch) override;

    /// Notes whether a shown widget is below no canvas, and so is left to the main interface camera.
    static void SetStray(Widget& widget, bool isStray);

private:
    void Collect(const SceneObject& root, const Canvas* owner);
    void CollectStrays();
    void DrawOnScreen(QuadBatch& batch, const InterfaceCamera& camera);
    void DrawInWorld(QuadBatch& batch);

    bool throughWalls = false;
    std::vector<Widget*> widgets; ///< Only while drawing.
    std::vector<Quad> moved;
};

} // namespace engine
