/*
 * Rasterises triangles in software, with a depth test and four samples to a pixel. Draw hands each
 * triangle to Fill, which keeps the nearest colour and depth in every sample it covers, and
 * SavePng averages the samples into pixels. Samples last as long as the canvas, so several meshes
 * can be drawn before saving, but a new picture needs a new canvas. Values are blended linearly
 * across a triangle without perspective, which suits views from straight ahead or above.
 */
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

/// Fills the triangles of meshes without a display, which a build does not have.
class Canvas {
public:
    using Vertex = engine::MeshVertex;

    Canvas(int width, int height) : width(width), height(height), samples(width * height * SAMPLES * SAMPLES) {}

    /// Positions are in pixels from the bottom left, and a lower z is nearer. `shade` gives the colour of a point.
    template <class Shade>
    void Draw(std::span<const Vertex> vertices, const auto& indices, const Shade& shade)
    {
        // Comparing i + 2 keeps an empty list from underflowing and ignores an incomplete last
        // triangle.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            Fill(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], shade);
    }

    void SavePng(const std::filesystem::path& path) const
    {
        engine::Texture picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                engine::Vector4 sum(0);
                for (int i = 0; i < SAMPLES * SAMPLES; ++i)
                    sum += samples[IndexOf(x * SAMPLES + i % SAMPLES, y * SAMPLES + i / SAMPLES)].color;
                // Covered samples have an alpha of 1 and the others are all zero, so sum.a counts
                // the covered ones. Dividing by it keeps edges from darkening: with one sample of
                // four covered, the pixel has that sample's full colour and an alpha of 0.25.
                if (sum.a > 0) {
                    const float cover = sum.a / (SAMPLES * SAMPLES);
                    picture.SetPixel(x, y, engine::Pixel::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, cover}));
                }
            }
        }

        std::filesystem::create_directories(path.parent_path());
        std::ofstream file;
        // Set before opening, so that a file that cannot be opened throws just like a failed
        // write.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(path, std::ios::binary);
        file << picture.EncodePng();
    }

private:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static constexpr int SAMPLES = 2; ///< Along each side of a pixel.

    struct Sample {
        engine::Vector4 color{0};
        // Also the far limit: a point at a depth of 1000 or more is not drawn.
        float depth = 1000;
    };

    // Twice the signed area, positive when the corners run anticlockwise with y pointing up.
    static float Area(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
    int IndexOf(int column, int row) const { return row * width * SAMPLES + column; }

    template <class Shade>
    void Fill(const Vertex& a, const Vertex& b, const Vertex& c, const Shade& shade)
    {
        const auto place = [](const Vertex& vertex) { return Vector2(vertex.position) * float{SAMPLES}; };
        const Vector2 pa = place(a), pb = place(b), pc = place(c);
        const float area = Area(pa, pb, pc);
        // A triangle seen edge-on covers nothing, and its area is a divisor below.
        if (area == 0)
            return;

        // The bounding box is cut to the canvas. For a triangle wholly outside, `from` ends up
        // beyond `to` and the loops do not run.
        const glm::ivec2 from = glm::max(glm::ivec2(glm::min(pa, glm::min(pb, pc))), 0);
        const glm::ivec2 to =
            glm::min(glm::ivec2(glm::max(pa, glm::max(pb, pc))), glm::ivec2(width, height) * SAMPLES - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vector2 middle = Vector2(x, y) + 0.5f;
                // Each share is the weight of one corner, and together they make 1. Dividing by
                // the signed area makes them positive inside for either winding, so back faces are
                // drawn too.
                const Vector3 share = Vector3(Area(middle, pb, pc), Area(pa, middle, pc), Area(pa, pb, middle)) / area;
                const auto blend = [&](auto part) { return a.*part * share.x + b.*part * share.y + c.*part * share.z; };
                // Fields that are not blended below, such as the colour, come from the first
                // corner and are the same across the triangle.
                Vertex point = a;
                point.position = blend(&Vertex::position);
                Sample& sample = samples[IndexOf(x, y)];
                // A sample on a shared edge passes for both triangles, and at equal depth the one
                // drawn first keeps it.
                if (std::min({share.x, share.y, share.z}) < 0 || point.position.z >= sample.depth)
                    continue;

                // Blending shortens normals that point different ways, so the length is restored
                // before shading.
                point.normal = glm::normalize(blend(&Vertex::normal));
                point.uv = blend(&Vertex::uv);
                sample = {engine::Vector4(glm::min(shade(point), 1.0f), 1), point.position.z};
            }
        }
    }

    int width;
    int height;
    std::vector<Sample> samples;
};
