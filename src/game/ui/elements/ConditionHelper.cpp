/*
 * Applies a numbered look by going through its elements and setting only the text, colour or
 * position that it enables. What a look leaves disabled stays as an earlier look set it.
 */
#include "game/ui/elements/ConditionHelper.h"

#include "engine/content/Fields.h"
#include "game/ui/elements/InterfaceElementBase.h"

void ElementStateData::Describe(Fields& field)
{
    field("colorEnabled", colorEnabled);
    field("color", color);
    field("textEnabled", textEnabled);
    field("text", text);
    field("localPositionEnabled", localPositionEnabled);
    field("localPosition", localPosition);
}

void ElementState::Describe(Fields& field)
{
    field("element", element);
    field("stateData", stateData);
}

void ElementStateArray::Describe(Fields& field)
{
    field("description", description);
    field("elementsArray", elementsArray);
}

REGISTER_COMPONENT(ConditionHelper);

void ConditionHelper::Describe(Fields& field)
{
    // Reading the number applies no look; that takes a call of SetState.
    field("state", state);
    field("states", states);
}

void ConditionHelper::SetState(int value)
{
    // A refused number leaves the stored state as it was.
    if (!HasState(value))
        return;
    state = value;
    for (const auto& [element, look] : states[state].elementsArray) {
        if (!element)
            continue;
        if (look.textEnabled)
            element->SetText(look.text);
        if (look.colorEnabled)
            element->SetColor(look.color);
        if (look.localPositionEnabled)
            element->Go()->SetLocalPosition(look.localPosition);
    }
}

std::string ConditionHelper::StateString() const
{
    // The stored number may come from content and have no look, so it is checked before indexing:
    // 3 with two looks gives "3".
    return HasState(state) && !states[state].description.empty() ? states[state].description : std::to_string(state);
}
