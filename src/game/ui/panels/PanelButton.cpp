/*
 * Measures a button's height as the vertical extent of the drawables in its subtree.
 */
#include "game/ui/panels/PanelButton.h"

#include "engine/content/Fields.h"
#include "engine/render/Drawable.h"

REGISTER_COMPONENT(PanelButton);

void PanelButton::Describe(Fields& field)
{
    field("height", height);
    field("priority", priority);
}

void PanelButton::CalculateHeight()
{
    // Starts unset, since an empty box would pull in the origin; no drawables give 0.
    std::optional<Bounds> whole;
    for (const Ref<Drawable>& part : Object().GetAllInChildren<Drawable>()) {
        if (whole)
            whole->Encapsulate(part->WorldBounds());
        else
            whole = part->WorldBounds();
    }
    height = whole ? whole->size.y : 0;
}
