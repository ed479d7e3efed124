#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Drawable.h"

#include <memory>
#include <vector>

namespace engine {

class ContentNode;
class Material;
class Mesh;

/// Shows a mesh at its object, once with each of its materials.
class MeshRenderer : public Drawable {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    void Describe(Fields& field) override;

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> newMesh);

    /// The materials as they are, which other renderers may use too. The first, or none.
    std::shared_ptr<Material> SharedMaterial() const;
    const Materials& SharedMaterials() const { return materials; }
    void SetMaterial(std::shared_ptr<Material> material);
    void SetMaterials(Materials newMaterials);

    /// Replaces each material that is not yet this renderer's own by a copy, named after it plus " (Instance)".
    std::shared_ptr<Material> OwnMaterial();
    const Materials& OwnMaterials();

    Bounds WorldBounds() const override;
    const MeshRenderer* AsMeshRenderer() const override { return this; }

    /// A static renderer is drawn together with its neighbours, which makes moving or changing it costly.
    bool IsStatic() const { return isStatic; }
    void SetStatic(bool value);

    /// Local-to-world matrices for the mesh's joint numbers: its own object's, then each joint's.
    void ReadPose(std::vector<Matrix4>& pose) const;

    /// Changes whenever a static renderer appears, goes, moves or gets another mesh or material.
    static std::uint64_t StaticRevision();

    bool castShadows = true;
    float contactShadow = 0; ///< The radius of the dark spot under the object where the sun casts no shadows.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRearranged() override { NoteChange(); }
    void OnMoved() override { NoteChange(); }

private:
    /// Content gives one material or a list.
    struct MaterialSlots : Materials {
        using Materials::operator=;
    };
    friend void ReadField(MaterialSlots& field, const ContentNode& node);

    void NoteChange() const;
    void FindJoints() const;

    std::shared_ptr<Mesh> mesh;
    MaterialSlots materials;
    Materials ownMaterials;
    bool isStatic = false;
    Ref<SceneObject> skeleton;
    mutable std::vector<Ref<SceneObject>> joints;
};

} // namespace engine
