#pragma once

#include "game/Engine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
struct Shader;
} // namespace engine

/// Gives the renderers below its object private copies of their materials, one for each material that they share.
class MaterialsContainer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;
    using Users = std::map<std::shared_ptr<Material>, std::vector<Ref<MeshRenderer>>>;

    void Describe(Fields& field) override;

    void Init();
    /// The copies, which are made at the first call.
    const MaterialList& Materials();
    MaterialList GetMaterials(const Shader& shader);

    /// Finds who uses which material, and notes the materials in the order in which they are met.
    Users InitDictionary(const std::vector<Ref<MeshRenderer>>& renderers);
    MaterialList SetProcessMaterials(const Users& users, const MaterialList& shared);
    /// One copy a frame. Once cancelled it gives nothing, though the copies made so far stay in use.
    Task<MaterialList> SetProcessMaterials_Async(Users users, MaterialList shared, CancelToken token);

private:
    std::string ignoreTag = "IgnoreMaterial";
    MaterialList sharedMaterials;
    MaterialList processMaterials;
};
