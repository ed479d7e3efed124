/*
 * Checks meshes composed from YAML by the volume they enclose and by the faults that bad
 * descriptions raise, then the material copy that a MeshRenderer hands out. The signed volume
 * tests closedness and direction at once, since a triangle facing inwards subtracts its share and
 * a missing one leaves its share out.
 */
#include "engine/render/Mesh.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

std::shared_ptr<Mesh> Compose(const char* yaml)
{
    return Mesh::FromContent(ContentNode::Parse(yaml, "mesh.yaml"));
}

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh)
{
    // Moving a closed surface does not change its volume. Without the shift, a missing face in a
    // plane through the origin would add 0 and go unnoticed.
    const auto corner = [&](std::size_t index) { return mesh.Vertices()[mesh.Indices()[index]].position + 3.0f; };
    float volume = 0;
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a · (b × c) / 6.
    for (std::size_t index = 0; index < mesh.Indices().size(); index += 3)
        volume += Dot(corner(index), Cross(corner(index + 1), corner(index + 2))) / 6;
    return volume;
}

TEST(Mesh, ShapesAreClosedAndFaceOutwards)
{
    // Round shapes take their sizes as diameters: the capsule is a cylinder of height 1 plus a
    // sphere of radius 1, π + 4π/3 = 7π/3. The last case mirrors by its negative scale, so a
    // positive 2 needs its triangles turned outwards again.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"{box: 2, bevel: 0.5}", 5.667f},
        {"{box: [2, 3, 2], taper: 0}", 4},
        {"wedge: [1, 2, 3]", 3},
        {"{cylinder: 2, sides: 64}", 2 * PI},
        {"{cone: [2, 3, 2], sides: 64}", PI},
        {"{sphere: 2, sides: 64, smooth: true}", 4 * PI / 3},
        {"{dome: [2, 1, 2], sides: 64}", 2 * PI / 3},
        {"{capsule: [2, 3, 2], sides: 64}", 7 * PI / 3},
        {"{wedge: 1, at: [2, 0, 0], mirror: x, repeat: 3, step: [0, 1, 0]}", 3},
        {"{scale: [2, 1, -1], parts: [{mesh: Meshes/Box, rotation: [0, 30, 0]}]}", 2},
    };
    // The tolerance covers flat sides: a 64-sided cylinder holds about 6.273 instead of 2π.
    for (const auto& [yaml, volume] : cases)
        EXPECT_NEAR(Volume(*Compose(yaml)), volume, 0.03f) << yaml;
}

TEST(Mesh, FaultsNameTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"parts:\n- box: 1\n- {box: 1, colour: red}", "mesh.yaml:3"},
        {"parts:\n- {box: 1, sphere: 1}", "mesh.yaml:2"},
        {"{sphere: 1, sides: 0}", "sides"},
        {"{box: 1, joint: Arm}", "bounds"},
    };
    for (const auto& [yaml, says] : cases)
        EXPECT_THAT([&] { Compose(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(says)));
}

TEST(MeshRenderer, OwnMaterialsAreCopiedOnceAndLeaveTheSharedOneAlone)
{
    const auto shared = Resources::Load<Material>("Materials/Rough");
    const Ref<MeshRenderer> renderer = SceneObject::Create("Wall")->Add<MeshRenderer>();
    renderer->SetMaterial(shared);

    const auto own = renderer->OwnMaterial();
    own->SetColor("_Color", Color::RED);
    EXPECT_EQ(own->name, "Rough (Instance)");
    EXPECT_EQ(own->GetTexture("_Detail"), shared->GetTexture("_Detail"));
    EXPECT_FALSE(shared->HasProperty("_Color"));

    // Swapped out and back, as a highlight does.
    renderer->SetMaterial(shared);
    renderer->SetMaterial(own);
    // A fresh copy here would lose the red set on the first one.
    EXPECT_EQ(renderer->OwnMaterial(), own);

    own->CopyPropertiesFrom(*shared);
    // The shared material has no _Color, so the copy must also take away the red.
    EXPECT_EQ(own->GetColor("_Color"), Color::WHITE);
}

} // namespace
