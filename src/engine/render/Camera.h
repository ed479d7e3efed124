#pragma once

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <array>
#include <vector>

namespace engine {

/// What a camera draws first: the scene's sky (the background colour where it has none), the background colour, or
/// nothing, so that it draws over the cameras before it.
NAMED_ENUM(Backdrop, Sky, Color, None);

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    /// May be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes;
};

/// Shows the scene on the whole screen, looking along its object's forward axis.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points count pixels from the bottom left.
/// The z of both is the distance in front of the camera in world units: 0 or less is behind it.
class Camera : public Component {
public:
    /// The first enabled camera whose object is tagged "MainCamera", or none.
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order.
    static std::vector<Camera*> All();

    void Describe(Fields& field) override;

    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const;
    Vector3 ScreenToViewport(Vector3 point) const;
    Vector3 ViewportToScreen(Vector3 point) const;
    /// From the near plane into the scene.
    Ray ViewportRay(Vector2 point) const;
    Ray ScreenRay(Vector2 point) const;

    bool ShowsLayer(int layer) const { return layerMask.Has(layer); }
    /// Whether a box on `layer` is shown, within that layer's cull distance, and in view.
    bool Sees(const Bounds& bounds, int layer) const;
    bool IsWithinCullDistance(const Bounds& bounds, int layer) const;

    /// What an orthographic camera sees, in its own space: by default `orthographicSize` above and below its axis.
    struct Extents {
        Vector2 min{};
        Vector2 max{};
    };
    virtual Extents OrthographicExtents() const;

    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60; ///< Vertical, in degrees.
    float nearPlane = 0.3f;
    float farPlane = 1000;
    LayerMask layerMask = Layers::ALL;
    std::array<float, Layers::COUNT> cullDistances{}; ///< By layer; 0 is the far plane.
    int order = 0;                                    ///< Higher ones draw later, over the others.
    Backdrop backdrop = Backdrop::Sky;
    Color background{0.05f, 0.06f, 0.08f, 1};

protected:
    /// A class that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
