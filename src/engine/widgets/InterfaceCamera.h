#pragma once

#include "engine/render/Camera.h"
#include "engine/widgets/Sizable.h"

namespace engine {

/// The camera of the interface. It always shows 1920 units across, and as many up as the screen's shape gives.
///
/// Its object stands at (960, 540, 0), so world x runs from the left edge, while its children count from the middle of
/// the screen. A lower z is nearer, and it sees from z -5000 to 5000.
class InterfaceCamera : public Camera, public Sizable {
public:
    static constexpr Vector2 NATIVE_SIZE{1920, 1080};

    InterfaceCamera();

    /// Of the active ones, the first to be drawn; or none.
    static Ref<InterfaceCamera> Main();
    /// The nearest one above the object, or else the main one.
    static Ref<InterfaceCamera> Of(const SceneObject& object);

    static Vector2 VisibleSize();
    static float PixelsPerUnit();

    /// What is on the screen, in world units.
    Rect VisibleExtents() const;

    /// The same for the camera `Of` an object, or for one in the usual place if there is none.
    static Rect VisibleExtentsFor(const SceneObject& object);
    static Vector2 PointFromScreenFor(const SceneObject& object, Vector2 pixels);

    /// Between screen pixels and the world's x and y.
    Vector2 PointFromScreen(Vector2 pixels) const;
    Vector2 PointToScreen(Vector2 point) const;

    Extents OrthographicExtents() const override;
    std::optional<Rect> OwnArea() const override;
    void Stretch(std::optional<float>, std::optional<float>) override {}

protected:
    void OnWake() override;
    void OnDestroy() override;
};

} // namespace engine
