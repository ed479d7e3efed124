/*
 * Loads the settings of an input behaviour from content, and writes and reads them as a single XML
 * element.
 */
#include "engine/input/InputBehaviour.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/input/FlatXml.h"

namespace engine {

void InputBehaviour::Describe(Fields& field)
{
    field.Required("id", id);
    field("deadZone", deadZone);
    field("pressPoint", pressPoint);
}

std::string InputBehaviour::ToXml() const
{
    return fmt::format(R"(<Behaviour id="{}" deadZone="{}" pressPoint="{}"/>)", id, deadZone, pressPoint);
}

bool InputBehaviour::ImportXml(std::string_view xml)
{
    const auto root = FlatXml::Parse(xml);
    if (!root || root->name != "Behaviour")
        return false;

    const float zone = Text::ParseFloat(root->Attribute("deadZone")).value_or(-1);
    const float point = Text::ParseFloat(root->Attribute("pressPoint")).value_or(-1);
    // The -1 of a missing or unreadable number fails both ranges. The negated form also turns away
    // NaN, for which each comparison is false. Both values are checked before either is stored.
    if (!(zone >= 0 && zone < 1 && point > 0 && point <= 1))
        return false;
    deadZone = zone;
    pressPoint = point;
    return true;
}

} // namespace engine
