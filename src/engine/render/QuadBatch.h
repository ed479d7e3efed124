#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Camera;

struct QuadVertex {
    Vector3 position{};
    Vector2 uv{};
    Pixel color = WHITE_PIXEL;
};

/// Four corners in order round the edge; both sides are drawn. Repeat a corner for a triangle.
struct Quad {
    std::array<QuadVertex, 4> corners;

    /// An upright rectangle at z 0.
    static Quad Upright(Vector2 min, Vector2 max, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1},
                        Pixel color = WHITE_PIXEL);
};

enum class QuadBlend {
    Alpha,
    Additive,
    Mask, ///< Shows nothing, but hides whatever is drawn after it and lies behind it.
};

/// A rectangle of the world's xy plane.
struct ClipArea {
    Vector2 min{};
    Vector2 max{};
};

struct QuadStyle {
    const Texture* texture = nullptr; ///< None is plain white. It must live until the frame is drawn.
    QuadBlend blend = QuadBlend::Alpha;
    int order = 0;                ///< Lower orders are drawn first; within one, the farthest first; then as added.
    Color tint{1, 1, 1, 1};       ///< Multiplies the corners' colours.
    std::optional<ClipArea> clip; ///< Nothing shows outside it.
    bool throughWalls = false;    ///< Not hidden by meshes or masks in front of it.
};

/// Collects the flat, see-through things that one camera shows (sprites, text, particles) and joins them into few
/// draw calls. Things that do not overlap on the screen may change places for that.
class QuadBatch {
public:
    /// A rectangle of the viewport, which runs from -1 to 1.
    struct Area {
        Vector2 min{-1, -1};
        Vector2 max{1, 1};

        bool Overlaps(const Area& other) const
        {
            return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
        }
        bool operator==(const Area&) const = default;
    };

    /// What must be equal for quads to share a draw call.
    struct State {
        const Texture* texture = nullptr;
        QuadBlend blend = QuadBlend::Alpha;
        bool throughWalls = false;
        Area clip;

        bool operator==(const State&) const = default;
    };

    struct Call {
        State state;
        int firstQuad = 0;
        int quadCount = 0;
    };

    /// The camera that is being drawn, for things that turn towards it. None over the cameras' pictures.
    const Camera& Viewer() const { return *viewer; }
    bool HasViewer() const { return viewer != nullptr; }

    /// Adds quads that are sorted as one thing, at the depth of `toWorld`'s origin. They are copied.
    void Add(const QuadStyle& style, std::span<const Quad> quads, const Matrix4& toWorld);
    /// The same for quads in world space, sorted at the depth of their middle.
    void Add(const QuadStyle& style, std::span<const Quad> quads);

    // For the drawing code.
    void Begin(const Camera& camera);
    /// For flat things in front of everything, without a camera to turn to.
    void BeginFlat(const Matrix4& projection);
    void Finish();
    std::span<const Call> Calls() const { return calls; }
    std::span<const Quad> Quads() const { return sorted; }

private:
    struct Item {
        State state;
        Area area;
        int order = 0;
        float depth = 0;
        int firstQuad = 0;
        int quadCount = 0;
        int call = 0;
    };

    void Add(const QuadStyle& style, std::span<const Quad> quads, const Matrix4& toWorld, bool sortByMiddle);
    Area Project(Vector3 min, Vector3 max) const;
    int JoinCall(const Item& item);

    const Camera* viewer = nullptr;
    Matrix4 view{1};
    Matrix4 viewProjection{1};
    bool orthographic = false;
    std::vector<Item> items;
    std::vector<Quad> added;
    std::vector<Quad> sorted;
    std::vector<Call> calls;
    /// Which cells of a coarse grid over the viewport a call's things touch, so that most of them need not be
    /// compared with a thing that looks for an earlier call.
    struct Cells {
        static constexpr int SIDE = 64;
        std::array<std::uint64_t, SIDE> rows{};
        void Mark(const Area& area);
        bool Touch(const Area& area) const;
    };
    std::vector<std::vector<Area>> covered; ///< By call.
    std::vector<Cells> coveredCells;        ///< By call.
};

} // namespace engine
