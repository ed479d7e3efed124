/*
 * Gathers quads for one view and sorts them into few draw calls. Begin or BeginFlat sets the view
 * and empties the batch, Add moves quads to world space and records them as one item with its
 * screen area and depth, and Finish sorts the items, assigns them to calls and copies their quads
 * so that each call's quads lie together. Calls and Quads fit together after Finish. JoinCall uses
 * the screen areas to keep overlapping items in their sorted order, with a coarse grid that spares
 * it most of the exact comparisons.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/Camera.h"

namespace engine {
namespace {

/// How many draw calls back a thing looks for one to join.
constexpr int LOOK_BACK = 24;

Pixel Multiply(Pixel a, Pixel b)
{
    // Adding 127 rounds to the nearest value, and 255 leaves the other factor unchanged: 200 * 100
    // gives 20127 / 255 = 78.
    const auto channel = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

QuadBatch::Area Intersection(const QuadBatch::Area& a, const QuadBatch::Area& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// The cells from the first to the last that an area touches along one axis, counted from -1.
std::pair<int, int> CellSpan(float min, float max)
{
    constexpr int SIDE = 64;
    // The viewport's -1 to 1 becomes columns 0 to 63: -0.5 falls in cell 16 and 0 in cell 32. The
    // clamp brings the far edge, 1, from 64 back to 63.
    const auto cell = [](float x) { return std::clamp(static_cast<int>(std::floor((x + 1) * SIDE / 2)), 0, SIDE - 1); };
    return {cell(min), cell(max)};
}

} // namespace

void QuadBatch::Cells::Mark(const Area& area)
{
    const auto [firstColumn, lastColumn] = CellSpan(area.min.x, area.max.x);
    const auto [firstRow, lastRow] = CellSpan(area.min.y, area.max.y);
    // One bit per column: cells 2 to 4 give three ones shifted left by 2. Shifting all ones to the
    // right also covers the full width, where the shift is 0; building the mask from a left shift
    // by 64 would be undefined.
    const std::uint64_t columns = (~std::uint64_t{0} >> (SIDE - 1 - (lastColumn - firstColumn))) << firstColumn;
    for (int row = firstRow; row <= lastRow; ++row)
        rows[row] |= columns;
}

// May answer true for things that merely share a cell, but false means that nothing marked
// overlaps the area.
bool QuadBatch::Cells::Touch(const Area& area) const
{
    const auto [firstColumn, lastColumn] = CellSpan(area.min.x, area.max.x);
    const auto [firstRow, lastRow] = CellSpan(area.min.y, area.max.y);
    const std::uint64_t columns = (~std::uint64_t{0} >> (SIDE - 1 - (lastColumn - firstColumn))) << firstColumn;
    for (int row = firstRow; row <= lastRow; ++row) {
        if (rows[row] & columns)
            return true;
    }
    return false;
}

Quad Quad::Upright(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Pixel color)
{
    return {{{{{min.x, min.y, 0}, uvMin, color},
              {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color},
              {{max.x, max.y, 0}, uvMax, color},
              {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color}}}};
}

void QuadBatch::Begin(const Camera& camera)
{
    // Kept as a pointer, so the camera must outlive the use of Viewer.
    viewer = &camera;
    view = camera.ViewMatrix();
    viewProjection = camera.ProjectionMatrix() * view;
    orthographic = camera.orthographic;
    items.clear();
    added.clear();
    calls.clear();
}

void QuadBatch::BeginFlat(const Matrix4& projection)
{
    viewer = nullptr;
    // With no camera to measure from, an item's world z serves as its depth.
    view = Matrix4(1);
    viewProjection = projection;
    orthographic = true;
    items.clear();
    added.clear();
    calls.clear();
}

void QuadBatch::Add(const QuadStyle& style, std::span<const Quad> quads, const Matrix4& toWorld)
{
    Add(style, quads, toWorld, false);
}

void QuadBatch::Add(const QuadStyle& style, std::span<const Quad> quads)
{
    Add(style, quads, Matrix4(1), true);
}

void QuadBatch::Add(const QuadStyle& style, std::span<const Quad> quads, const Matrix4& toWorld, bool sortByMiddle)
{
    const Pixel tint = Pixel::From(style.tint);
    // A fully transparent tint shows nothing, but a mask still has to hide what lies behind it.
    if (quads.empty() || (tint.a == 0 && style.blend != QuadBlend::Mask))
        return;

    // The quads go in first and are transformed in place. If the item turns out not to be visible,
    // the list is cut back to this length.
    const int firstQuad = CountOf(added);
    added.insert(added.end(), quads.begin(), quads.end());
    const Vector3 right(toWorld[0]), up(toWorld[1]), forward(toWorld[2]), origin(toWorld[3]);
    Vector3 min(INFINITE);
    Vector3 max(-INFINITE);
    for (Quad& quad : std::span(added).subspan(firstQuad)) {
        for (QuadVertex& corner : quad.corners) {
            corner.position = origin + right * corner.position.x + up * corner.position.y + forward * corner.position.z;
            if (tint != WHITE_PIXEL)
                corner.color = corner.color == WHITE_PIXEL ? tint : Multiply(corner.color, tint);
            min = glm::min(min, corner.position);
            max = glm::max(max, corner.position);
        }
    }

    State state{style.texture, style.blend, style.throughWalls, {}};
    // The clip rectangle is taken at the depth of the item's origin and cut to the viewport. If
    // nothing remains, min is not below max and the item is dropped below.
    if (style.clip)
        state.clip = Intersection({}, Project({style.clip->min, origin.z}, {style.clip->max, origin.z}));
    const Area area = Intersection(Project(min, max), state.clip);
    const float depth = (view * Vector4(sortByMiddle ? (min + max) / 2.0f : origin, 1)).z;
    // Besides empty areas, this keeps out a depth that is not a number, which would break the
    // ordering that the sort in Finish relies on.
    if (area.min.x < area.max.x && area.min.y < area.max.y && std::isfinite(depth))
        items.push_back({state, area, style.order, depth, firstQuad, CountOf(quads)});
    else
        added.resize(firstQuad);
}

QuadBatch::Area QuadBatch::Project(Vector3 min, Vector3 max) const
{
    if (orthographic) {
        const Vector2 middle(viewProjection * Vector4((min + max) / 2.0f, 1));
        Vector2 reach(0);
        // Half the box's extent along each axis, times the size of that axis on the screen, gives
        // the reach without visiting eight corners: a width of 4 at a scale of 0.1 reaches 0.2 to
        // either side.
        for (int axis = 0; axis < 3; ++axis)
            reach += glm::abs(Vector2(viewProjection[axis])) * (max[axis] - min[axis]) / 2.0f;
        return {middle - reach, middle + reach};
    }

    Area area{Vector2(INFINITE), Vector2(-INFINITE)};
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector4 place = viewProjection * Vector4(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                                                       corner & 4 ? max.z : min.z, 1);
        // Dividing by a w of 0 or less would give no place or a mirrored one, so such corners are
        // just counted.
        if (place.w > 0)
            area = {glm::min(area.min, Vector2(place) / place.w), glm::max(area.max, Vector2(place) / place.w)};
        else
            ++behind;
    }
    // A box partly behind the camera may appear anywhere, so it gets the whole viewport. One
    // entirely behind keeps its inverted infinite area, which Add rejects.
    const bool reachesPastCamera = behind > 0 && behind < 8;
    return reachesPastCamera ? Area{} : area;
}

/// A thing may move back to an earlier call as long as it passes nothing that it overlaps.
int QuadBatch::JoinCall(const Item& item)
{
    const auto overlaps = [&](const Area& area) { return area.Overlaps(item.area); };
    const int oldest = std::max(0, CountOf(calls) - LOOK_BACK);
    const auto isMatch = [&](const Call& call) { return call.state == item.state; };
    // Without a match this is the end of the list, so the loop below does not run and a new call
    // is made.
    const int earliestMatch =
        static_cast<int>(std::find_if(calls.begin() + oldest, calls.end(), isMatch) - calls.begin());

    int chosen = -1;
    // Goes back from the newest call and keeps the earliest match it can reach. The match is
    // tested before the overlap, since joining an overlapped call is fine: the item's quads follow
    // those already there. With calls A and B, another A item joins the first call if it overlaps
    // nothing in B, and otherwise opens a third.
    for (int call = CountOf(calls) - 1; call >= earliestMatch; --call) {
        if (isMatch(calls[call]))
            chosen = call;
        if (call == earliestMatch ||
            (coveredCells[call].Touch(item.area) && std::ranges::any_of(covered[call] | std::views::reverse, overlaps)))
            break;
    }
    if (chosen >= 0)
        return chosen;

    calls.push_back({item.state});
    covered.resize(std::max(covered.size(), calls.size()));
    // These lists are kept from one use of the batch to the next to reuse their memory, so the old
    // areas of this call number must be cleared.
    covered[calls.size() - 1].clear();
    coveredCells.resize(covered.size());
    coveredCells[calls.size() - 1] = {};
    return CountOf(calls) - 1;
}

void QuadBatch::Finish()
{
    // The sort must be stable, as items of equal order and depth are to keep the order in which
    // they were added.
    std::ranges::stable_sort(
        items, [](const Item& a, const Item& b) { return a.order != b.order ? a.order < b.order : a.depth > b.depth; });
    for (Item& item : items) {
        item.call = JoinCall(item);
        calls[item.call].quadCount += item.quadCount;
        covered[item.call].push_back(item.area);
        coveredCells[item.call].Mark(item.area);
    }

    int next = 0;
    for (Call& call : calls) {
        call.firstQuad = next;
        // The counts become start positions, 3 and 2 quads giving 0 and 3. They are set to 0 so
        // that the copying below can use them as write positions and count them up again.
        next += std::exchange(call.quadCount, 0);
    }
    sorted.resize(added.size());
    for (const Item& item : items) {
        Call& call = calls[item.call];
        std::copy_n(&added[item.firstQuad], item.quadCount, &sorted[call.firstQuad + call.quadCount]);
        call.quadCount += item.quadCount;
    }
}

} // namespace engine
