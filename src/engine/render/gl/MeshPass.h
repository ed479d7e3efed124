#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Target.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class GpuStore;
class Program;
class Programs;

/// Draws the meshes of a view, and the sun's shadow map for them.
class MeshPass {
public:
    MeshPass(GpuStore& store, Programs& programs) : store(store), programs(programs) {}

    /// Leaves the shadow map as the target that is drawn into.
    void DrawShadows(const View& view);
    void Draw(const View& view, std::span<const MeshDraw> draws);
    /// After a frame that no view drew shadows in (Low, or a scene without the sun), gives back the shadow maps and
    /// the hold on the batches that the kept one was drawn of.
    void EndFrame();

private:
    static void BeginShadows();
    /// Either the static scenery among the casters or the rest, as the sun sees them.
    void DrawCasters(std::span<const MeshDraw> draws, const Matrix4& sunView, bool scenery);
    void DrawSurface(const View& view, const MeshDraw& draw);
    void DrawOutline(const View& view, const MeshDraw& draw);
    unsigned ChooseVariant(const View& view, const Material& material) const;
    void SetView(Program& program, const View& view) const;
    void SetMaterial(Program& program, const Material& material, unsigned variant);
    /// Returns whether the pose mirrors the mesh.
    bool SetPose(Program& program, const MeshDraw& draw);

    /// A mesh that casts a shadow where it is, without joints.
    struct Caster {
        const Mesh* mesh;
        bool mirrored;
        Matrix4 toWorld;
        std::span<const IndexRange> parts;
    };

    /// What the scenery's layer of the shadow map holds: the sun's square, and the parts of batches in it.
    struct SceneryShadow {
        Matrix4 viewProjection{0};
        int mapSize = 0;
        std::vector<std::pair<std::shared_ptr<char>, std::vector<IndexRange>>> batches;

        bool operator==(const SceneryShadow&) const = default;
    };

    GpuStore& store;
    Programs& programs;
    Target shadowMap{Target::Kind::Shadow};
    Target sceneryShadow{Target::Kind::Shadow};
    SceneryShadow drawnScenery;
    SceneryShadow lastScenery;
    bool drewShadows = false;
    std::vector<Matrix4> pose;
    std::vector<Caster> casters;
};

} // namespace engine
