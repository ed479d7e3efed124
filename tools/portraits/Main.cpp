// Paints each soldier from the belt up, for his cell in the shop.

#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "painting/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>

using namespace engine;

namespace {

constexpr int WIDTH = 288;
constexpr int HEIGHT = 216;
// The picture shows the heights between these two. Its 216 pixels span 0.78 metres, about 277
// pixels to the metre, which leaves some 1.04 metres for the width.
constexpr float LOWEST_METRES = 1.16f;
constexpr float HIGHEST_METRES = 1.94f;
constexpr float TURN_DEGREES = 152; ///< At 180 he would look straight at the viewer.
constexpr float AMBIENT = 0.62f;
constexpr float SUNLIGHT = 0.75f;

Vector3 Rgb(const Color& color)
{
    return {color.r, color.g, color.b};
}

/// A material's colours, as the shader "Masked" mixes them.
class Paint {
public:
    explicit Paint(const Material& material)
        : mask(material.GetTexture("_Mask")),
          maskScale(material.TextureScale("_Mask")),
          colors{Rgb(material.GetColor("_ColorR")), Rgb(material.GetColor("_ColorG")),
                 Rgb(material.GetColor("_ColorB"))}
    {
    }

    // The vertex's own mask gives the weights of the three dyes, and its alpha says how much the
    // mask texture adds. Weights that sum to 0.4 leave 0.6 white, and weights that sum to 2 are
    // halved, so the dye never exceeds full strength. The vertex colour multiplies the result.
    Vector3 At(const MeshVertex& vertex, Vector2 uv) const
    {
        const Color channels = vertex.mask.ToColor();
        Vector3 weights = Rgb(channels);
        // A material without a mask texture is dyed by the vertex weights alone.
        if (mask) {
            const glm::ivec2 size(mask->Width(), mask->Height());
            // fract repeats the texture, for negative coordinates too. It can round up to 1 for a
            // tiny negative one, and the minimum then keeps the texel inside.
            const glm::ivec2 texel = glm::min(glm::ivec2(glm::fract(uv * maskScale) * Vector2(size)), size - 1);
            weights += channels.a * Rgb(mask->PixelAt(texel.x, texel.y).ToColor());
        }
        const float total = weights.r + weights.g + weights.b;
        const Vector3 dye = weights.r * colors[0] + weights.g * colors[1] + weights.b * colors[2];
        return Rgb(vertex.color.ToColor()) * (dye / std::max(total, 1.0f) + std::max(1 - total, 0.0f));
    }

private:
    std::shared_ptr<Texture> mask;
    Vector2 maskScale;
    std::array<Vector3, 3> colors;
};

// Poses the mesh on the processor, turns it towards the viewer and scales it to pixels before
// handing it to the canvas.
void Draw(Canvas& canvas, const MeshRenderer& renderer)
{
    std::vector<Matrix4> pose;
    renderer.ReadPose(pose);
    const Quaternion turn = glm::angleAxis(glm::radians(TURN_DEGREES), Vector3(0, 1, 0));

    std::vector<MeshVertex> vertices;
    for (MeshVertex vertex : renderer.SharedMesh()->Vertices()) {
        // A vertex follows a single joint. at() throws if the pose has no such joint, where plain
        // indexing would read past the end.
        const Matrix4& joint = pose.at(vertex.joint);
        const Vector3 metres = turn * Vector3(joint * Vector4(vertex.position, 1));
        const float scale = HEIGHT / (HIGHEST_METRES - LOWEST_METRES);
        // The same scale serves both directions, so proportions hold. The turning axis, x = 0,
        // falls on column 144, and a height of 1.16 metres on the bottom row.
        vertex.position = {metres.x * scale + WIDTH / 2.0f, (metres.y - LOWEST_METRES) * scale, metres.z};
        // The 0 in the fourth place leaves out the joint's translation, which must move points but
        // not directions.
        vertex.normal = turn * Vector3(joint * Vector4(vertex.normal, 0));
        vertices.push_back(vertex);
    }

    const Paint paint(*renderer.SharedMaterial());
    // The normals are already turned, so this direction is fixed relative to the viewer and does
    // not follow TURN_DEGREES.
    const Vector3 toSun = glm::normalize(Vector3(-0.5f, 0.65f, -0.6f));
    canvas.Draw(vertices, renderer.SharedMesh()->Indices(), [&](const MeshVertex& point) {
        // Light runs from 0.62 in shadow to 1.37 facing the sun, and Canvas cuts what exceeds 1.
        return paint.At(point, point.uv) * (AMBIENT + SUNLIGHT * std::max(0.0f, glm::dot(point.normal, toSun)));
    });
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 2)
        throw std::invalid_argument("Usage: make-portraits FOLDER");
    const std::filesystem::path folder = argv[1];

    for (const std::string& path : Resources::List("Soldier/Units")) {
        // A soldier may consist of several meshes. They share one canvas so that its depths sort
        // them.
        Canvas portrait(WIDTH, HEIGHT);
        const Ref<SceneObject> soldier = Resources::Spawn(path);
        for (const Ref<MeshRenderer>& renderer : soldier->GetAllInChildren<MeshRenderer>())
            Draw(portrait, *renderer);
        // Destroyed only after the last Draw, which still reads the pose and mesh through his
        // renderers.
        soldier->DestroyNow();

        // Only the last part of the resource path names the picture, so two units must not share
        // it.
        portrait.SavePng(folder / (std::filesystem::path(path).stem().string() + ".png"));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
