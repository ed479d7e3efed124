#pragma once

#include "game/Engine.h"

#include <string_view>

namespace engine {
class Clickable;
class Element;
} // namespace engine

/// The small steps that the crew screens take on their document's elements. Each does nothing for an element that the
/// document lacks, so that a template may leave out what it does not show.
namespace VisualElementEx {

/// Adds the class when `isAdd`, and removes it otherwise.
void ExSetStyleClass(const Ref<engine::Element>& element, std::string_view styleClass, bool isAdd);
/// The same as `ExSetStyleClass`, in the words of a condition.
void ExAddOrRemoveToClassListIf(const Ref<engine::Element>& element, std::string_view styleClass, bool isAdd);
/// Adds the class when the condition holds, and never removes it.
void ExAddToClassListIf(const Ref<engine::Element>& element, std::string_view styleClass, bool condition);
/// Shows that percentage of the element's width.
void ExSetPercentToWidth(const Ref<engine::Element>& element, float percent);
/// Lets the button also answer the primary button pressed with Shift, Alt, Control or Command held, beside the plain
/// press; a filter that it already has is not added twice, so that each opening of a page may call it.
void ExSetDefaultActivators(engine::Clickable& clickable);

inline void SetStyleClass(const Ref<engine::Element>& element, std::string_view styleClass, bool isAdd)
{
    ExSetStyleClass(element, styleClass, isAdd);
}
inline void AddOrRemoveToClassListIf(const Ref<engine::Element>& element, std::string_view styleClass, bool isAdd)
{
    ExSetStyleClass(element, styleClass, isAdd);
}
inline void AddToClassListIf(const Ref<engine::Element>& element, std::string_view styleClass, bool condition)
{
    ExAddToClassListIf(element, styleClass, condition);
}

} // namespace VisualElementEx
