// Conditions on where two widgets stand on the screen.

#include "app/script/ScriptLine.h"
#include "app/script/Vocabulary.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sizable.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace app;
using namespace engine;

namespace {

/// The screen rectangle of the widget that is drawn on the active object whose path ends so.
std::optional<Rect> DrawnArea(const std::string& path)
{
    for (const Ref<Widget>& widget : Scenes::FindAll<Widget>()) {
        if (widget->IsActiveAndEnabled() && widget->Object().PathEndsWith(path))
            return Flatten(widget->WorldBounds());
    }
    return std::nullopt;
}

/// `under PATH PATH`: both widgets are on show, and the first lies wholly below the second and across its middle, as
/// a highlight under the label that it marks.
const ConditionDefinition UNDER("under", [](ScriptLine& line) -> ScriptCondition {
    const std::string lower = line.Word("a path");
    return [lower, upper = line.Word("a path")] {
        const std::optional<Rect> below = DrawnArea(lower);
        const std::optional<Rect> above = DrawnArea(upper);
        if (!below || !above)
            return false;
        const float middle = above->Center().x;
        return below->Max().y <= above->y && below->x <= middle && middle <= below->Max().x;
    };
});

/// `below PATH PATH`: both widgets are on show, and the first lies wholly below the second, wherever it stands across,
/// as a window's title under the top bar.
const ConditionDefinition BELOW("below", [](ScriptLine& line) -> ScriptCondition {
    const std::string lower = line.Word("a path");
    return [lower, upper = line.Word("a path")] {
        const std::optional<Rect> below = DrawnArea(lower);
        const std::optional<Rect> above = DrawnArea(upper);
        return below && above && below->Max().y <= above->y;
    };
});

/// `level PATH PATH`: both widgets are on show, and the first's middle stands level with the second's, within a unit,
/// as a caption alone on its button.
const ConditionDefinition LEVEL("level", [](ScriptLine& line) -> ScriptCondition {
    const std::string first = line.Word("a path");
    return [first, second = line.Word("a path")] {
        const std::optional<Rect> one = DrawnArea(first);
        const std::optional<Rect> other = DrawnArea(second);
        return one && other && std::abs(one->Center().y - other->Center().y) <= 1;
    };
});

/// `inside PATH PATH`: both widgets are on show, and the first lies within the second, to a unit, as a countdown on
/// its button.
const ConditionDefinition INSIDE("inside", [](ScriptLine& line) -> ScriptCondition {
    const std::string inner = line.Word("a path");
    return [inner, outer = line.Word("a path")] {
        const std::optional<Rect> one = DrawnArea(inner);
        const std::optional<Rect> other = DrawnArea(outer);
        if (!one || !other)
            return false;
        const Vector2 overLow = other->Min() - one->Min();
        const Vector2 overHigh = one->Max() - other->Max();
        return std::max({overLow.x, overLow.y, overHigh.x, overHigh.y}) <= 1;
    };
});

/// The screen rectangles of all the widgets drawn on active objects whose paths end so, as far as their scroll areas
/// let them show.
std::vector<Rect> DrawnAreas(const std::string& path)
{
    std::vector<Rect> areas;
    for (const Ref<Widget>& widget : Scenes::FindAll<Widget>()) {
        if (!widget->IsActiveAndEnabled() || !widget->Object().PathEndsWith(path))
            continue;
        Rect drawn = Flatten(widget->WorldBounds());
        if (const Ref<ScrollArea> scroller = ScrollArea::Above(widget->Object()))
            drawn = drawn.Intersection(scroller->WindowFor(widget->Object()).value_or(drawn));
        if (!drawn.IsEmpty())
            areas.push_back(drawn);
    }
    return areas;
}

/// `clear-of PATH PATH`: both are on show, and nothing drawn on an object of the first path overlaps anything drawn on
/// one of the second, as a menu beside the rows of a list. What a scroll area clips away is not drawn.
const ConditionDefinition CLEAR_OF("clear-of", [](ScriptLine& line) -> ScriptCondition {
    const std::string first = line.Word("a path");
    return [first, second = line.Word("a path")] {
        const std::vector<Rect> ones = DrawnAreas(first);
        const std::vector<Rect> others = DrawnAreas(second);
        if (ones.empty() || others.empty())
            return false;
        return std::ranges::none_of(ones, [&](const Rect& one) {
            return std::ranges::any_of(others, [&](const Rect& other) { return one.Overlaps(other); });
        });
    };
});

} // namespace
