/*
 * Replaces the materials below an object by copies, so that changing one does not affect other
 * users of the original. Init maps each material to its renderers, then makes one copy per
 * material and swaps it in. Materials and GetMaterials run Init first.
 */
#include "game/media/materials/MaterialsContainer.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

std::shared_ptr<Material> ReplaceByCopy(const std::shared_ptr<Material>& shared,
                                        const std::vector<Ref<MeshRenderer>>& renderers)
{
    const auto copy = std::make_shared<Material>(*shared);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        MeshRenderer::Materials slots = renderer->SharedMaterials();
        // Only slots that hold `shared` change, so the renderer's other materials and the order of
        // its slots survive.
        std::ranges::replace(slots, shared, copy);
        renderer->SetMaterials(std::move(slots));
    }
    return copy;
}

} // namespace

REGISTER_COMPONENT(MaterialsContainer);

void MaterialsContainer::Describe(Fields& field)
{
    field("ignoreTag", ignoreTag);
}

void MaterialsContainer::Init()
{
    // A filled list means that the copies are in place; another pass would copy the copies.
    if (!processMaterials.empty())
        return;
    const Users users = InitDictionary(Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive));
    processMaterials = SetProcessMaterials(users, sharedMaterials);
}

const MaterialsContainer::MaterialList& MaterialsContainer::Materials()
{
    Init();
    return processMaterials;
}

MaterialsContainer::MaterialList MaterialsContainer::GetMaterials(const Shader& shader)
{
    // This is a copy of the list, so erasing from it leaves `processMaterials` whole.
    MaterialList found = Materials();
    std::erase_if(found, [&](const auto& material) { return &material->GetShader() != &shader; });
    return found;
}

MaterialsContainer::Users MaterialsContainer::InitDictionary(const std::vector<Ref<MeshRenderer>>& renderers)
{
    Users users;
    sharedMaterials.clear();
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer->Object().Tag() == ignoreTag)
            continue;
        for (const std::shared_ptr<Material>& material : renderer->SharedMaterials()) {
            if (!material)
                continue;
            // The test must come before the map access below, which creates the entry.
            if (!users.contains(material))
                sharedMaterials.push_back(material);
            // A renderer with the material in two slots is listed twice; the second replacement
            // then finds nothing to change.
            users[material].push_back(renderer);
        }
    }
    return users;
}

MaterialsContainer::MaterialList MaterialsContainer::SetProcessMaterials(const Users& users, const MaterialList& shared)
{
    MaterialList copies;
    // Walks the list, not the map, because the map is sorted by pointer and would lose the order
    // of discovery.
    for (const std::shared_ptr<Material>& material : shared)
        copies.push_back(ReplaceByCopy(material, users.at(material)));
    return copies;
}

// Takes users and list by value, because the routine runs on over several frames, when the
// caller's own may be gone.
Task<MaterialsContainer::MaterialList> MaterialsContainer::SetProcessMaterials_Async(Users users, MaterialList shared,
                                                                                     CancelToken token)
{
    MaterialList copies;
    for (const std::shared_ptr<Material>& material : shared) {
        if (token.IsCancelled())
            co_return MaterialList();
        co_await NextFrame();
        copies.push_back(ReplaceByCopy(material, users.at(material)));
    }
    co_return copies;
}
