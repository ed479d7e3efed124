/*
 * Shows and hides up to four objects according to the state of the button's touchable item.
 */
#include "engine/widgets/PushButton.h"

#include "engine/content/Fields.h"

namespace engine {

REGISTER_COMPONENT(PushButton);

void PushButton::Describe(Fields& field)
{
    Control::Describe(field);
    field("up", upObject);
    field("down", downObject);
    field("hover", hoverObject);
    field("disabled", disabledObject);
}

void PushButton::OnEnable()
{
    // Subscribes on the first enabling only, as the handler stays attached while the button is
    // disabled.
    if (!std::exchange(listens, true)) {
        Touchable& source = *Item();
        for (auto* event : {&source.down, &source.up, &source.hoverOver, &source.hoverOut, &source.enabledChanged})
            *event += BIND(OnItemChanged);
    }
    // Catches up with changes that `OnItemChanged` ignored while the button was inactive.
    ShowState();
}

void PushButton::OnItemChanged()
{
    if (IsActiveAndEnabled() && Object().IsActiveInScene())
        ShowState();
}

void PushButton::ShowState()
{
    const Ref<Touchable> source = Item();
    Show(upObject, !source->IsDown());
    Show(downObject, source->IsDown());
    // Hovering adds to the up object and gives way to the down one.
    Show(hoverObject, source->IsHovered() && !source->IsDown());
    Show(disabledObject, !source->IsEnabled());
}

} // namespace engine
