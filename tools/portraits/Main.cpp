// Paints each soldier from the belt up, for his cell in the shop. A build has no display, so it fills the model's
// triangles itself.

#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

constexpr int WIDTH = 288;
constexpr int HEIGHT = 216;
constexpr int SAMPLES = 2; ///< Along each side of a pixel.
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

    Vector3 At(const MeshVertex& vertex, Vector2 uv) const
    {
        const Color channels = vertex.mask.ToColor();
        Vector3 weights = Rgb(channels);
        if (mask) {
            const glm::ivec2 size(mask->Width(), mask->Height());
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

class Portrait {
public:
    void Draw(const MeshRenderer& renderer)
    {
        std::vector<Matrix4> pose;
        renderer.ReadPose(pose);
        const Quaternion turn = glm::angleAxis(glm::radians(TURN_DEGREES), Vector3(0, 1, 0));

        std::vector<MeshVertex> vertices;
        for (MeshVertex vertex : renderer.SharedMesh()->Vertices()) {
            const Matrix4& joint = pose.at(vertex.joint);
            const Vector3 metres = turn * Vector3(joint * Vector4(vertex.position, 1));
            const float scale = HEIGHT * SAMPLES / (HIGHEST_METRES - LOWEST_METRES);
            vertex.position = {metres.x * scale + COLUMNS / 2.0f, (metres.y - LOWEST_METRES) * scale, metres.z};
            vertex.normal = turn * Vector3(joint * Vector4(vertex.normal, 0));
            vertices.push_back(vertex);
        }

        const Paint paint(*renderer.SharedMaterial());
        const auto indices = renderer.SharedMesh()->Indices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            Fill(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], paint);
    }

    std::string Png() const
    {
        Texture picture(WIDTH, HEIGHT);
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                Vector4 sum(0);
                for (int i = 0; i < SAMPLES * SAMPLES; ++i)
                    sum += samples[(y * SAMPLES + i / SAMPLES) * COLUMNS + x * SAMPLES + i % SAMPLES].color;
                if (sum.a > 0)
                    picture.SetPixel(
                        x, y, Pixel::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (SAMPLES * SAMPLES)}));
            }
        }
        return picture.EncodePng();
    }

private:
    static constexpr int COLUMNS = WIDTH * SAMPLES;
    static constexpr int ROWS = HEIGHT * SAMPLES;

    struct Sample {
        Vector4 color{0};
        float depth = 1000;
    };

    static float Area(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

    void Fill(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const Paint& paint)
    {
        const Vector2 pa(a.position), pb(b.position), pc(c.position);
        const float area = Area(pa, pb, pc);
        if (area == 0)
            return;

        const Vector3 toSun = glm::normalize(Vector3(-0.5f, 0.65f, -0.6f));
        const glm::ivec2 from = glm::max(glm::ivec2(glm::min(pa, glm::min(pb, pc))), 0);
        const glm::ivec2 to = glm::min(glm::ivec2(glm::max(pa, glm::max(pb, pc))), glm::ivec2(COLUMNS, ROWS) - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vector2 point = Vector2(x, y) + 0.5f;
                const Vector3 share = Vector3(Area(point, pb, pc), Area(pa, point, pc), Area(pa, pb, point)) / area;
                const auto blend = [&](auto part) { return a.*part * share.x + b.*part * share.y + c.*part * share.z; };
                const float depth = blend(&MeshVertex::position).z;
                Sample& sample = samples[y * COLUMNS + x];
                if (std::min({share.x, share.y, share.z}) < 0 || depth >= sample.depth)
                    continue;

                const float sun = std::max(0.0f, glm::dot(glm::normalize(blend(&MeshVertex::normal)), toSun));
                const Vector3 lit = paint.At(a, blend(&MeshVertex::uv)) * (AMBIENT + SUNLIGHT * sun);
                sample = {Vector4(glm::min(lit, 1.0f), 1), depth};
            }
        }
    }

    std::vector<Sample> samples = std::vector<Sample>(COLUMNS * ROWS);
};

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 2)
        throw std::invalid_argument("Usage: make-portraits FOLDER");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    for (const std::string& path : Resources::List("Soldier/Units")) {
        Portrait portrait;
        const Ref<SceneObject> soldier = Resources::Spawn(path);
        for (const Ref<MeshRenderer>& renderer : soldier->GetAllInChildren<MeshRenderer>())
            portrait.Draw(*renderer);
        soldier->DestroyNow();

        std::ofstream file;
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(folder / (std::filesystem::path(path).stem().string() + ".png"), std::ios::binary);
        file << portrait.Png();
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
