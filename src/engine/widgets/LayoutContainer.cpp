/*
 * Places its items one after another by the areas they really cover, then takes on the size they
 * reach. Adding, removing and enabling do this by themselves; after a change of spacing or
 * direction, call `Refresh`.
 */
#include "engine/widgets/LayoutContainer.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(LayoutContainer);

LayoutContainer::LayoutContainer()
{
    anchor = Anchor::TopLeft;
}

void LayoutContainer::Describe(Fields& field)
{
    field("items", items);
    field("vertical", vertical);
    field("spacing", spacing);
}

void LayoutContainer::Add(const Ref<LayoutRect>& item)
{
    Insert(CountOf(items), item);
}

void LayoutContainer::Insert(int index, const Ref<LayoutRect>& item)
{
    item->Object().SetParent(&Object(), Keep::Local);
    // The index counts once dead items and the item's old place are gone: inserting A at 2 into A,
    // B, C first leaves B, C, so A is appended.
    std::erase_if(items, [&](const Ref<LayoutRect>& other) { return !other || other == item; });
    items.insert(items.begin() + (HasIndex(items, index) ? index : CountOf(items)), item);
    Refresh();
}

void LayoutContainer::Remove(const Ref<LayoutRect>& item)
{
    std::erase(items, item);
    Refresh();
}

int LayoutContainer::Count() const
{
    return static_cast<int>(std::ranges::count_if(items, [](const Ref<LayoutRect>& item) { return bool(item); }));
}

void LayoutContainer::Refresh()
{
    Vector2 corner{}, reach{};
    for (const Ref<LayoutRect>& item : items) {
        if (!item || !item->Object().IsActiveSelf())
            continue;
        SceneObject& child = item->Object();
        const Rect area = AreaInParent(child).value_or(Rect{});
        child.SetLocalPosition(child.LocalPosition() + Vector3(corner - AnchorPoint(area, Anchor::TopLeft), 0));
        // When vertical, `corner` runs to negative y, hence the absolute value. Widths of 100 and
        // 60 with spacing 10 reach 110 + 60 = 170, with no gap after the last.
        reach = glm::max(reach, glm::abs(corner) + area.Size());
        corner += vertical ? Vector2(0, -area.height - spacing) : Vector2(area.width + spacing, 0);
    }
    SetSize(reach);
}

} // namespace engine
