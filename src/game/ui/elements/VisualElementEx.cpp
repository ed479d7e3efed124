#include "game/ui/elements/VisualElementEx.h"

#include "engine/widgets/Element.h"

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

} // namespace VisualElementEx
