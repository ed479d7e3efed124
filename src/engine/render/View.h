#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

#include <optional>
#include <vector>

namespace engine {

class AmbientOcclusion;
class ColorCurves;
class Material;
class MeshRenderer;
class QuadBatch;
class StaticBatches;
class SunShafts;

struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const MeshRenderer* renderer = nullptr; ///< None for a static batch, which is in world space.
    Bounds bounds;
    float distance = 0;
    std::vector<IndexRange> parts; ///< Of a static batch that is partly seen, the indices to draw; else all.
};

struct Lighting {
    Vector3 toSun;
    Vector3 sunLight;
    Vector3 skyLight;
    Vector3 groundLight;
    Vector3 fogColor;
    float fogStart = 0;
    float fogPerMetre = 0;
    const Material* sky = nullptr;
};

struct PointLightState {
    Vector3 position;
    Vector3 color;
    float range = 0;
};

/// The part of the scene that the sun's shadow map covers.
struct ShadowArea {
    Matrix4 viewProjection;
    int mapSize = 0;
    float texelSize = 0;
};

/// What one camera shows in this frame: culled, sorted and ready to be drawn. Making one needs no OpenGL.
class View {
public:
    /// Fills and finishes `quads` too.
    View(const Camera& camera, const StaticBatches& statics, QuadBatch& quads);

    bool HasPostEffects() const { return ambientOcclusion || colorCurves || sunShafts; }

    const Camera& camera;
    const Matrix4 view;
    const Matrix4 projection;
    const Matrix4 viewProjection;
    const Vector3 eye;
    const bool plain; ///< The keyword "QUALITY_LOW".
    const Lighting lighting;
    std::optional<ShadowArea> shadows;
    std::vector<PointLightState> pointLights; ///< The nearest first.

    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;
    std::vector<MeshDraw> shadowCasters; ///< Static ones without a material.

    const AmbientOcclusion* const ambientOcclusion;
    const ColorCurves* const colorCurves;
    const SunShafts* const sunShafts; ///< Only where the sun is near enough to the screen for them to show.

private:
    void CollectPointLights();
    void AddRenderer(const MeshRenderer& renderer, QuadBatch& quads);
    void AddStaticBatches(const StaticBatches& statics);
    void AddStaticShadowCasters(const StaticBatches& statics);
    void AddMesh(MeshDraw draw, int layer, bool castsShadow);
    void SortMeshes();

    const Frustum frustum;
    std::optional<Frustum> shadowFrustum;
};

} // namespace engine
