/*
 * Holds a renderer's mesh, materials and skeleton, and counts changes to static renderers in one
 * number that they all share. Setters, enabling, disabling and material copying can raise that
 * number, so a caller can compare it with the value it saw before. Joint objects are looked up
 * late: SetMesh empties the list, and ReadPose fills it again when its length does not fit the
 * mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::uint64_t staticRevision = 1;

} // namespace

REGISTER_COMPONENT(MeshRenderer);

void ReadField(MeshRenderer::MaterialSlots& field, const ContentNode& node)
{
    if (node.IsList())
        field = node.As<MeshRenderer::Materials>();
    else
        field = MeshRenderer::Materials{node.As<std::shared_ptr<Material>>()};
}

void MeshRenderer::Describe(Fields& field)
{
    field("mesh", mesh);
    field("material", materials);
    field("static", isStatic);
    field("castShadows", castShadows);
    field("contactShadow", contactShadow);
    field("skeleton", skeleton);
}

void MeshRenderer::OnEnable()
{
    Drawable::OnEnable();
    if (isStatic)
        WatchObject();
    NoteChange();
}

void MeshRenderer::OnDisable()
{
    Drawable::OnDisable();
    // Raised here directly, because NoteChange counts nothing once the renderer no longer passes
    // as active and enabled.
    if (isStatic)
        ++staticRevision;
}

void MeshRenderer::NoteChange() const
{
    if (isStatic && IsActiveAndEnabled())
        ++staticRevision;
}

std::uint64_t MeshRenderer::StaticRevision()
{
    return staticRevision;
}

void MeshRenderer::SetStatic(bool value)
{
    isStatic = value;
    if (isStatic)
        WatchObject();
    // Counts for both values: after a switch to false, NoteChange would skip this renderer
    // although it has just left the static ones.
    ++staticRevision;
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> newMesh)
{
    mesh = std::move(newMesh);
    joints.clear();
    NoteChange();
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const
{
    return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material)
{
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    materials.front() = std::move(material);
    NoteChange();
}

void MeshRenderer::SetMaterials(Materials newMaterials)
{
    materials = std::move(newMaterials);
    NoteChange();
}

std::shared_ptr<Material> MeshRenderer::OwnMaterial()
{
    return OwnMaterials().front();
}

const MeshRenderer::Materials& MeshRenderer::OwnMaterials()
{
    if (materials.empty())
        materials.push_back(nullptr);
    // A count of 1 means that this list is the last holder, so the copy is neither in a slot nor
    // used elsewhere and can go.
    std::erase_if(ownMaterials, [](const auto& own) { return own.use_count() == 1; });

    // Slots that already hold one of the own copies stay as they are, so a second call copies
    // nothing. Two slots with the same shared material get two separate copies, and an empty slot
    // gets a copy of the default material.
    for (std::shared_ptr<Material>& material : materials) {
        if (std::ranges::find(ownMaterials, material) != ownMaterials.end())
            continue;
        material = std::make_shared<Material>(material ? *material : *Material::Default());
        material->name += " (Instance)";
        ownMaterials.push_back(material);
        NoteChange();
    }
    return materials;
}

Bounds MeshRenderer::WorldBounds() const
{
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Object().LocalToWorld());
}

void MeshRenderer::FindJoints() const
{
    const Ref<SceneObject> parent = Object().Parent();
    const SceneObject& root = skeleton ? *skeleton : parent ? *parent : Object();
    joints.clear();
    for (const std::string& name : mesh->Joints()) {
        // The entry is added before the search and stays empty if nothing is found. That keeps the
        // list as long as the mesh's joint list, so ReadPose does not search and warn again at the
        // next call.
        Ref<SceneObject>& joint = joints.emplace_back();
        root.Walk([&](SceneObject& object) {
            if (object.Name() == name)
                joint = &object;
            return !joint;
        });
        if (!joint)
            Logger::Warning(fmt::format("The mesh '{}' finds no joint '{}'", mesh->name, name), this);
    }
}

void MeshRenderer::ReadPose(std::vector<Matrix4>& pose) const
{
    if (mesh && joints.size() != mesh->Joints().size())
        FindJoints();

    // The parts of a joint that is switched off or gone shrink to nothing.
    pose.assign(1, Object().LocalToWorld());
    // Joint number i of the mesh lands at pose[i + 1], after the object's own matrix.
    for (const Ref<SceneObject>& joint : joints)
        pose.push_back(joint && joint->IsActiveInScene() ? joint->LocalToWorld() : Matrix4(0));
}

} // namespace engine
