/*
 * Tests a button's box against a list of boxes set by the content, for drops in the layout editor.
 */
#include "game/battle_ui/layout/InterfaceAreaController.h"

#include "engine/content/Fields.h"
#include "engine/widgets/HitBox.h"

#include <algorithm>

REGISTER_COMPONENT(InterfaceAreaController);

void InterfaceAreaController::Describe(Fields& field)
{
    field("redzone", redzone);
}

bool InterfaceAreaController::CheckBounds(const Ref<HitBox>& box) const
{
    // Inactive boxes forbid nothing, and the box does not count as meeting itself.
    return std::ranges::none_of(redzone, [&](const Ref<HitBox>& other) {
        return other != box && other->Object().IsActiveSelf() && other->WorldBounds().Intersects(box->WorldBounds());
    });
}
