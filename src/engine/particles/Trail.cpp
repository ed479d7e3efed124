/*
 * Records where an object has been as a list of timed points and draws them as a ribbon turned
 * towards the camera. Enabling puts a trail on the shared roster, which a frame hook steps after
 * the late updates: old points go and the present place comes in. Drawing works out each point's
 * age anew. Disabling empties the list, so a trail that is enabled again doesn't stretch from its
 * old place.
 */
#include "engine/particles/Trail.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SoftSpot.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float SHORTEST_PIECE = 0.02f;

Roster<Trail> trails;
const FrameHook stepTrails(Phase::AfterLateUpdate, [] { trails.StepAll(); });

} // namespace

REGISTER_COMPONENT(Trail);

void Trail::Describe(Fields& field)
{
    field("seconds", seconds);
    field("width", width);
    field("endWidth", endWidth);
    field("color", color);
    field("additive", additive);
}

void Trail::OnEnable()
{
    Drawable::OnEnable();
    trails.Add(this);
}

void Trail::OnDisable()
{
    Drawable::OnDisable();
    trails.Remove(this);
    Clear();
}

void Trail::Step()
{
    std::erase_if(points, [&](const Point& point) { return Time::Now() - point.time > seconds; });
    const Vector3 here = Object().Position();
    // An object at rest adds nothing until its last point has expired; then it gets one new point,
    // which alone draws no quad.
    if (points.empty() || Distance(points.back().position, here) >= SHORTEST_PIECE)
        points.push_back({here, Time::Now()});
}

Bounds Trail::WorldBounds() const
{
    Bounds bounds{Object().Position(), {}};
    for (const Point& point : points)
        bounds.Encapsulate(point.position);
    bounds.Expand(std::max(width, endWidth));
    return bounds;
}

void Trail::AddQuads(QuadBatch& batch)
{
    const Vector3 eye = batch.Viewer().Object().Position();
    // Shared by all trails to keep its capacity, hence the clear.
    static std::vector<Quad> quads;
    quads.clear();

    QuadVertex lastLeft, lastRight;
    for (int i = 0, last = CountOf(points) - 1; i <= last; ++i) {
        const auto& [position, time] = points[i];
        // With the default fields, a point 0.125 s old has age 0.25, so the ribbon is 0.075 wide
        // there and keeps 75% of its alpha.
        const float age = InverseLerp(0.0f, seconds, Time::Now() - time);
        // Measured from the point before to the point after, so that neighbouring quads share an
        // edge across the bend. At either end the point itself stands in for the missing
        // neighbour.
        const Vector3 along = points[std::min(i + 1, last)].position - points[std::max(i - 1, 0)].position;
        const Vector3 aside = Normalized(Cross(along, position - eye)) * Lerp(width, endWidth, age) / 2.0f;
        const Pixel pixel = Pixel::From(color.WithAlpha(color.a * (1 - age)));
        // The spot's middle row gives the ribbon soft edges.
        const QuadVertex left{position - aside, {0, 0.5f}, pixel};
        const QuadVertex right{position + aside, {1, 0.5f}, pixel};
        if (i > 0)
            quads.push_back({{lastLeft, left, right, lastRight}});
        lastLeft = left;
        lastRight = right;
    }
    batch.Add({.texture = &SoftSpot(), .blend = additive ? QuadBlend::Additive : QuadBlend::Alpha}, quads);
}

} // namespace engine
