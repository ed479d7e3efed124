/*
 * Holds the values that on-screen controls write by index, id or name, and gives them back by
 * name. Buttons and axes share one element type, so a held button is 1 and a released one 0.
 * Setters change elements that Describe has read and never add one.
 */
#include "engine/input/TouchController.h"

#include "engine/content/Fields.h"

#include <stdexcept>

namespace engine {
namespace {

// Returns a reference to the first match, so that callers can write through it.
auto& Require(auto& elements, const auto& wanted, auto by)
{
    const auto found = std::ranges::find(elements, wanted, by);
    if (found == elements.end())
        throw std::out_of_range(fmt::format("The touch controller has no element '{}' of this kind", wanted));
    return *found;
}

} // namespace

void TouchController::Element::Describe(Fields& field)
{
    field.Required("id", id);
    field.Required("name", name);
}

void TouchController::Describe(Fields& field)
{
    field.Required("tag", tag);
    field("buttons", buttons);
    field("axes", axes);
}

void TouchController::SetButtonAt(int index, bool held)
{
    ItemAt(buttons, index).value = held;
}

void TouchController::SetButtonById(int id, bool held)
{
    Require(buttons, id, &Element::id).value = held;
}

void TouchController::SetButton(std::string_view name, bool held)
{
    Require(buttons, name, &Element::name).value = held;
}

void TouchController::SetAxis(std::string_view name, float value)
{
    // NaN fails every comparison and could slip through a clamp, so it counts as rest.
    Require(axes, name, &Element::name).value = std::isnan(value) ? 0 : Clamp(value, -1, 1);
}

float TouchController::ValueOf(std::string_view name) const
{
    const auto button = std::ranges::find(buttons, name, &Element::name);
    // Buttons are searched first, so a button hides an axis of the same name. It throws only if
    // both lists lack the name.
    return button != buttons.end() ? button->value : Require(axes, name, &Element::name).value;
}

} // namespace engine
