/*
 * Changes the style classes and width of elements that may be null, and widens the set of presses
 * that a clickable answers to. The class helpers differ in what a false flag does:
 * `ExSetStyleClass` then removes the class, while `ExAddToClassListIf` leaves it as it was.
 */
#include "game/ui/elements/VisualElementEx.h"

#include "engine/widgets/Clickable.h"
#include "engine/widgets/Element.h"

#include <algorithm>

namespace VisualElementEx {

void ExSetStyleClass(const Ref<engine::Element>& element, std::string_view styleClass, bool isAdd)
{
    if (!element)
        return;
    if (isAdd)
        element->AddToClassList(styleClass);
    else
        element->RemoveFromClassList(styleClass);
}

void ExAddOrRemoveToClassListIf(const Ref<engine::Element>& element, std::string_view styleClass, bool isAdd)
{
    ExSetStyleClass(element, styleClass, isAdd);
}

void ExAddToClassListIf(const Ref<engine::Element>& element, std::string_view styleClass, bool condition)
{
    if (element && condition)
        element->AddToClassList(styleClass);
}

void ExSetPercentToWidth(const Ref<engine::Element>& element, float percent)
{
    if (element)
        element->SetPercentWidth(percent);
}

void ExSetDefaultActivators(engine::Clickable& clickable)
{
    using engine::KeyModifiers;
    for (const KeyModifiers modifiers :
         {KeyModifiers::Shift, KeyModifiers::Alt, KeyModifiers::Control, KeyModifiers::Command}) {
        const engine::ActivationFilter filter{
            .button = engine::MouseButton::Left, .modifiers = modifiers, .clickCount = 0};
        // The filter is looked up by value before it is added, so a first call adds at most four,
        // one for each modifier, and a repeated call adds none.
        if (std::ranges::find(clickable.activators, filter) == clickable.activators.end())
            clickable.activators.push_back(filter);
    }
}

} // namespace VisualElementEx
