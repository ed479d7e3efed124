#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Target.h"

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

private:
    void DrawSurface(const View& view, const MeshDraw& draw);
    void DrawOutline(const View& view, const MeshDraw& draw);
    unsigned ChooseVariant(const View& view, const Material& material) const;
    void SetView(Program& program, const View& view) const;
    void SetMaterial(Program& program, const Material& material, unsigned variant);
    void SetPose(Program& program, const MeshDraw& draw);

    /// A mesh that casts a shadow where it is, without joints.
    struct Caster {
        const Mesh* mesh;
        bool mirrored;
        Matrix4 toWorld;
        std::span<const IndexRange> parts;
    };

    GpuStore& store;
    Programs& programs;
    Target shadowMap{Target::Kind::Shadow};
    std::vector<Matrix4> pose;
    std::vector<Caster> casters;
};

} // namespace engine
