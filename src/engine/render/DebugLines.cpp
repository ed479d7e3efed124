/*
 * Keeps a list of coloured lines with an end time and draws them as thin quads turned towards the
 * viewer. `Draw` adds to the list, a hook in the input phase removes those whose time has passed,
 * and `AddQuads` builds the quads afresh for the batch's camera.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine::DebugLines {
namespace {

constexpr float HALF_WIDTH_PER_METRE = 0.0012f;

struct Line {
    Vector3 from;
    Vector3 to;
    Pixel color;
    double until;
};

std::vector<Line> lines;

const FrameHook expire(Phase::Input,
                       [] { std::erase_if(lines, [](const Line& line) { return line.until < Time::PreciseNow(); }); });

} // namespace

void Draw(Vector3 from, Vector3 to, Color color, float seconds)
{
    lines.push_back({from, to, Pixel::From(color), Time::PreciseNow() + seconds});
}

int Count()
{
    return CountOf(lines);
}

void AddQuads(QuadBatch& batch)
{
    const Vector3 eye = batch.Viewer().Object().Position();
    std::vector<Quad> quads;
    for (const Line& line : lines) {
        // At right angles to both the line and the line of sight, so the quad shows its full
        // width.
        const Vector3 across = Normalized(Cross(line.to - line.from, line.from - eye)) * HALF_WIDTH_PER_METRE;
        const auto corner = [&](Vector3 end, float side) {
            // Width grows with each end's own distance, to look even in perspective: 10 metres
            // away, a corner lies 0.012 from the line.
            return QuadVertex{end + across * side * Distance(end, eye), {}, line.color};
        };
        quads.push_back({{corner(line.from, -1), corner(line.from, 1), corner(line.to, 1), corner(line.to, -1)}});
    }
    batch.Add({.order = std::numeric_limits<int>::max(), .throughWalls = true}, quads);
}

} // namespace engine::DebugLines
