/*
 * Arranges the children of each enabled stack in rows from the top left, in cells as wide as their
 * column's widest child and as high as their row's highest. Enabled stacks are listed in the order
 * of enabling and walked backwards after each late update, so that an outer stack measures inner
 * ones that are already arranged.
 */
#include "engine/widgets/Stack.h"

#include "engine/content/Fields.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(Stack);

namespace {

std::vector<Stack*> enabledStacks;

// A stack is enabled after those around it, and must be arranged before them.
const FrameHook arrangeAll(Phase::AfterLateUpdate, [] {
    for (size_t i = enabledStacks.size(); i > 0; --i)
        enabledStacks[i - 1]->Arrange();
});

} // namespace

void Stack::OnEnable()
{
    enabledStacks.push_back(this);
    Arrange();
}

void Stack::OnDisable()
{
    std::erase(enabledStacks, this);
}

void Stack::Describe(Fields& field)
{
    field("columns", columns);
    field("spacing", spacing);
    field("anchor", anchor);
}

void Stack::Arrange()
{
    std::vector<std::pair<Ref<SceneObject>, Rect>> items;
    for (const Ref<SceneObject>& child : Object().Children()) {
        // Inactive children and those without an area take up no cell.
        if (const auto area = child->IsActiveSelf() ? AreaInParent(*child) : std::nullopt)
            items.emplace_back(child, *area);
    }
    if (items.empty())
        return;

    // Five items in 3 columns give 3 across and (5 + 2) / 3 = 2 rows. Without a positive column
    // count all share one row.
    const size_t across = columns > 0 ? std::min<size_t>(columns, items.size()) : items.size();
    std::vector<float> widths(across), heights((items.size() + across - 1) / across);
    for (size_t i = 0; i < items.size(); ++i) {
        widths[i % across] = std::max(widths[i % across], items[i].second.width);
        heights[i / across] = std::max(heights[i / across], items[i].second.height);
    }
    const auto total = [&](const std::vector<float>& lengths) {
        return std::accumulate(lengths.begin(), lengths.end(), spacing * static_cast<float>(lengths.size() - 1));
    };
    const Rect whole = AnchoredArea({total(widths), total(heights)}, anchor);

    // Starts one spacing too high, because each new row first goes down by a spacing and its own
    // height. The first row thus touches the top.
    Rect cell{whole.x, whole.Max().y + spacing, 0, 0};
    for (size_t i = 0; i < items.size(); ++i) {
        if (i % across == 0)
            cell = {whole.x, cell.y - spacing - heights[i / across], 0, heights[i / across]};
        cell.width = widths[i % across];

        constexpr float NOTICEABLE = 0.01f;
        const auto& [child, area] = items[i];
        // Smaller shifts are skipped, so that rounding does not move children again every frame.
        if (const Vector2 shift = AnchorPoint(cell, anchor) - AnchorPoint(area, anchor); Length(shift) > NOTICEABLE)
            child->SetLocalPosition(child->LocalPosition() + Vector3(shift, 0));
        cell.x += cell.width + spacing;
    }
}

} // namespace engine
