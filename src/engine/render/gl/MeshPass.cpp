/*
 * Draws a view's meshes with variants of one surface program, and before that the depths that the
 * sun sees, for their shadows. DrawShadows comes before Draw, which binds the finished shadow map,
 * and EndFrame closes the frame and frees the maps if no view drew shadows. For each mesh a
 * variant is chosen, its uniforms are set, and the GpuStore sends the triangles. The member `pose`
 * is shared scratch space: SetPose or DrawCasters fills it, and the Culling handed to the store is
 * a view into it, so it has to stay unchanged until that draw is done.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/render/Graphics.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GpuStore.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/SurfaceProgram.h"
#include "engine/scene/SceneObject.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

using namespace SurfaceProgram;

namespace {

enum TextureUnit { MAIN_UNIT, DETAIL_UNIT, MASK_UNIT, SHADOW_UNIT };

/// Front faces turn clockwise on the screen, and a mirrored pose turns them the other way.
Winding CulledWinding(bool mirrored)
{
    // Has to agree with the glFrontFace set in SetPose and DrawCasters: where clockwise is the
    // front, counter-clockwise is culled. Otherwise the store would leave out the very triangles
    // that the driver shows.
    return mirrored ? Winding::Clockwise : Winding::CounterClockwise;
}

unsigned JointsVariant(const MeshDraw& draw)
{
    return draw.mesh->Joints().empty() ? 0 : JOINTS;
}

Vector4 TexturePlacement(const Material& material, std::string_view property)
{
    return {material.TextureScale(property), material.TextureOffset(property)};
}

/// The point lights that reach one mesh.
struct NearLights {
    NearLights(const View& view, const Bounds& bounds)
    {
        // The setting can lower the number of lights but not raise it above what the arrays hold.
        // Lights are taken in the view's order, and those past the limit are dropped.
        const int most = std::min(MAX_POINT_LIGHTS, Graphics::Current().pointLights);
        for (const PointLightState& light : view.pointLights) {
            if (count >= most)
                break;
            // Measures from the light to the nearest point of the box. If the box ends at x = 5
            // and the light is level with it at x = 8, the distance is 3, and a range of 3 just
            // fails to reach. A range of 0 or less fails too, so the division below is not reached
            // with it.
            if (glm::distance(glm::clamp(light.position, bounds.Min(), bounds.Max()), light.position) >= light.range)
                continue;
            places[count] = Vector4(light.position, 1 / (light.range * light.range));
            colors[count++] = Vector4(light.color, 0);
        }
    }

    std::array<Vector4, MAX_POINT_LIGHTS> places{};
    std::array<Vector4, MAX_POINT_LIGHTS> colors{};
    int count = 0;
};

} // namespace

void MeshPass::DrawShadows(const View& view)
{
    if (!view.shadows)
        return;
    drewShadows = true;

    // The sun and the scenery hold still, so while the map's square holds still too, each frame starts from a copy
    // of the scenery's depths and adds only what moves. A square on the move is drawn whole, without the copy.
    const glm::ivec2 size(view.shadows->mapSize);
    const Matrix4& sunView = view.shadows->viewProjection;
    SceneryShadow scenery{sunView, view.shadows->mapSize, {}};
    // A caster without a renderer is static scenery. The token and the parts name what is drawn of
    // it, so a batch that comes, goes or shows other parts makes the record differ.
    for (const MeshDraw& draw : view.shadowCasters)
        if (!draw.renderer)
            scenery.batches.emplace_back(draw.mesh->Key().Token(), draw.parts);
    // Compares with the previous call. At a new square the first call draws everything, the second
    // finds it held and draws the scenery's layer, and from the third on that layer is just
    // copied.
    const bool held = scenery == lastScenery;
    lastScenery = std::move(scenery);
    if (held && lastScenery != drawnScenery) {
        sceneryShadow.Use(size);
        BeginShadows();
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(view.shadowCasters, sunView, true);
        drawnScenery = lastScenery;
    }

    if (held) {
        sceneryShadow.ResolveInto(shadowMap, true);
        BeginShadows();
    } else {
        // What it holds would rarely be of use again, and its hold on the batches keeps their copies in the store.
        drawnScenery = {};
        shadowMap.Use(size);
        BeginShadows();
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(view.shadowCasters, sunView, true);
    }
    // Either way the map holds the scenery by now, and what moves is drawn over it.
    DrawCasters(view.shadowCasters, sunView, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// The exchange reads the flag and clears it for the next frame. Both records are emptied together
// with the maps, so that the next shadows are drawn afresh and not taken from a freed layer.
void MeshPass::EndFrame()
{
    if (std::exchange(drewShadows, false))
        return;
    drawnScenery = {};
    lastScenery = {};
    shadowMap.Free();
    sceneryShadow.Free();
}

void MeshPass::BeginShadows()
{
    UseBlending(Blending::Opaque);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more on steep slopes, so that a lit surface does
    // not cast a shadow on itself.
    glPolygonOffset(1.5f, 2);
}

void MeshPass::DrawCasters(std::span<const MeshDraw> draws, const Matrix4& sunView, bool scenery)
{
    // Only depths count here, so copies of one mesh go in one call whatever their materials, in any order.
    casters.clear();
    for (const MeshDraw& draw : draws) {
        // Skips a caster when having no renderer and being asked for scenery do not agree.
        if (!draw.renderer != scenery)
            continue;
        // A mesh with joints needs the whole pose for itself, so it is drawn at once and not
        // gathered with the others.
        if (JointsVariant(draw)) {
            Program& program = programs.Use(SOURCE, DEPTH_ONLY | JOINTS);
            program.Set("viewProjection", sunView);
            const bool mirrored = SetPose(program, draw);
            const Culling culling{sunView, pose, CulledWinding(mirrored)};
            store.Draw(*draw.mesh, false, 1, {}, &culling);
            continue;
        }
        // Scenery has its vertices in world space already, hence the identity.
        const Matrix4 toWorld = draw.renderer ? draw.renderer->Object().LocalToWorld() : Matrix4(1);
        casters.push_back({draw.mesh, glm::determinant(glm::mat3(toWorld)) < 0, toWorld, draw.parts});
    }
    // Puts equal meshes with equal mirroring side by side, so that each run can be one call.
    // Mirrored copies need a run of their own because glFrontFace holds for a whole call. Moving
    // casters A, A, A mirrored and B take three calls.
    std::ranges::sort(casters, {}, [](const Caster& caster) { return std::pair(caster.mesh, caster.mirrored); });

    Program& program = programs.Use(SOURCE, DEPTH_ONLY | INSTANCES);
    program.Set("viewProjection", sunView);
    for (auto first = casters.begin(); first != casters.end();) {
        // A static batch is one of a kind, and may be drawn in part.
        const auto last =
            !first->parts.empty()
                ? first + 1
                : std::find_if(first, std::min(first + MAX_INSTANCES, casters.end()), [&](const Caster& caster) {
                      return caster.mesh != first->mesh || caster.mirrored != first->mirrored || !caster.parts.empty();
                  });
        // Here the pose holds one matrix for each copy, where SetPose fills it with those of a
        // single renderer.
        pose.clear();
        std::ranges::transform(first, last, std::back_inserter(pose), &Caster::toWorld);
        program.Set("pose", pose);
        glFrontFace(first->mirrored ? GL_CCW : GL_CW);
        // The store makes use of this when the run is a single copy, and ignores it for more.
        const Culling culling{sunView, pose, CulledWinding(first->mirrored)};
        store.Draw(*first->mesh, false, static_cast<int>(pose.size()), first->parts, &culling);
        first = last;
    }
}

void MeshPass::Draw(const View& view, std::span<const MeshDraw> draws)
{
    glEnable(GL_DEPTH_TEST);
    // Bound once for all the draws, as SetMaterial binds its textures to other units.
    if (view.shadows)
        shadowMap.BindDepth(SHADOW_UNIT);
    for (const MeshDraw& draw : draws) {
        DrawSurface(view, draw);
        if (draw.material->GetShader().outline)
            DrawOutline(view, draw);
    }
}

// Gives the parts that follow from the view, the material and the settings; DrawSurface adds
// joints and point lights, which depend on the mesh. Shadows, soft shadows and rim are asked for
// only along with LIT.
unsigned MeshPass::ChooseVariant(const View& view, const Material& material) const
{
    const Shader& shader = material.GetShader();
    const GraphicsSettings& settings = Graphics::Current();
    unsigned variant = 0;
    const auto add = [&](Variant part, bool wanted) { variant |= wanted ? part : 0; };

    const bool lit = shader.shading == Shading::Lit;
    add(LIT, lit);
    // Set only when the texture exists, which lets SetMaterial read its mipBias without a test.
    add(MAIN_TEXTURE, material.GetTexture("_MainTex") != nullptr);
    add(DETAIL, settings.surfaceDetail && !view.plain && material.GetTexture("_Detail"));
    add(MASK, shader.mask);
    add(RIM, lit && shader.rim);
    add(SHADOWS, lit && view.shadows);
    add(SOFT_SHADOWS, lit && view.shadows && settings.softShadows);
    add(ADDITIVE, shader.blending == Blending::Additive);
    add(OPAQUE, shader.blending == Blending::Opaque);
    return variant;
}

void MeshPass::DrawSurface(const View& view, const MeshDraw& draw)
{
    const Shader& shader = draw.material->GetShader();
    const NearLights lights(view, draw.bounds);
    unsigned variant = ChooseVariant(view, *draw.material) | JointsVariant(draw);
    if (lights.count > 0 && (variant & LIT))
        variant |= POINT_LIGHTS;

    Program& program = programs.Use(SOURCE, variant);
    SetView(program, view);
    SetMaterial(program, *draw.material, variant);
    const bool mirrored = SetPose(program, draw);
    if (variant & POINT_LIGHTS) {
        program.Set("lightPlaces", lights.places);
        program.Set("lightColors", lights.colors);
    }

    UseBlending(shader.blending);
    // Both sides are to be seen, so the store gets no Culling either; with one it would leave out
    // the triangles that are turned away.
    if (shader.twoSided) {
        glDisable(GL_CULL_FACE);
        store.Draw(*draw.mesh, false, 1, draw.parts);
        return;
    }
    glEnable(GL_CULL_FACE);
    // Comes after SetPose, which has filled `pose` for this mesh.
    const Culling culling{view.viewProjection, pose, CulledWinding(mirrored)};
    store.Draw(*draw.mesh, false, 1, draw.parts, &culling);
}

/// The inside of a slightly larger copy shows round the edges of the shape.
void MeshPass::DrawOutline(const View& view, const MeshDraw& draw)
{
    const float width = draw.material->GetFloat("_Outline");
    if (width <= 0)
        return;

    Program& program = programs.Use(SOURCE, OUTLINE | JointsVariant(draw));
    SetView(program, view);
    SetPose(program, draw);
    program.Set("tint", draw.material->GetColor("_OutlineColor", {0, 0, 0, 1}));
    program.Set("outlineWidth", width);

    UseBlending(Blending::Alpha);
    // Set after UseBlending, so that the outline writes its depth whatever the blending has
    // chosen.
    glDepthMask(true);
    glEnable(GL_CULL_FACE);
    // Culling the front faces leaves the inside of the larger copy. No Culling goes to the store,
    // since it would leave out the opposite side. GL_BACK is put back after the draw because the
    // other draws enable culling without naming a face.
    glCullFace(GL_FRONT);
    store.Draw(*draw.mesh, true, 1, draw.parts);
    glCullFace(GL_BACK);
}

void MeshPass::SetView(Program& program, const View& view) const
{
    const Lighting& lighting = view.lighting;
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.eye);
    program.Set("toSun", lighting.toSun);
    program.Set("sunLight", lighting.sunLight);
    program.Set("skyLight", lighting.skyLight);
    program.Set("groundLight", lighting.groundLight);
    program.Set("fogColor", lighting.fogColor);
    program.Set("fogRange", Vector2(lighting.fogStart, lighting.fogPerMetre));
    if (!view.shadows)
        return;

    // Maps clip space, -1 to 1, to the 0 to 1 of texture coordinates and depths: the scale applies
    // first, then the shift, so -1 gives 0, 0 gives 0.5 and 1 gives 1.
    const Matrix4 clipToTexture = glm::scale(glm::translate(Matrix4(1), Vector3(0.5f)), Vector3(0.5f));
    program.Set("toShadowMap", clipToTexture * view.shadows->viewProjection);
    program.Set("shadowTexel", view.shadows->texelSize);
    // The width of one texel in texture coordinates: for a map of 1000 texels, 0.001.
    program.Set("shadowStep", 1.0f / static_cast<float>(view.shadows->mapSize));
    program.Set("shadowMap", SHADOW_UNIT);
}

// Takes the same variant that the program was chosen with, so that uniforms and textures are set
// for just the parts it contains.
void MeshPass::SetMaterial(Program& program, const Material& material, unsigned variant)
{
    program.Set("tint", material.GetColor("_Color"));
    if (variant & MAIN_TEXTURE) {
        const auto texture = material.GetTexture("_MainTex");
        store.Bind(texture.get(), MAIN_UNIT);
        program.Set("mainPlacement", TexturePlacement(material, "_MainTex"));
        program.Set("mipBias", texture->mipBias);
    }
    if (variant & DETAIL) {
        store.Bind(material.GetTexture("_Detail").get(), DETAIL_UNIT);
        program.Set("detailTexture", DETAIL_UNIT);
        program.Set("detailPlacement", TexturePlacement(material, "_Detail"));
    }
    if (variant & MASK) {
        // The shader decides on the mask, not the material, so the texture may be absent; Bind
        // then puts plain white in its place.
        store.Bind(material.GetTexture("_Mask").get(), MASK_UNIT);
        program.Set("maskTexture", MASK_UNIT);
        program.Set("maskPlacement", TexturePlacement(material, "_Mask"));
        program.Set("colorR", material.GetColor("_ColorR"));
        program.Set("colorG", material.GetColor("_ColorG"));
        program.Set("colorB", material.GetColor("_ColorB"));
    }
    if (variant & RIM)
        program.Set("rimColor", material.GetColor("_RimColor", {0, 0, 0, 0}));
}

// Fills `pose` for the program and for the caller's Culling, and sets which winding is the front.
bool MeshPass::SetPose(Program& program, const MeshDraw& draw)
{
    if (draw.renderer)
        draw.renderer->ReadPose(pose);
    else
        pose.assign(1, Matrix4(1));
    program.Set("pose", pose);
    // A negative determinant means mirrored: a scale of (-1, 1, 1) gives -1, while (-1, -1, 1)
    // gives 1 and is a mere turn. The first matrix decides for the whole mesh.
    const bool mirrored = glm::determinant(glm::mat3(pose.front())) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    return mirrored;
}

} // namespace engine
