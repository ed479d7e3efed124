/*
 * Serves a volume's points by index; the effects list needs an entry for each point, because
 * GetEffect throws past its end.
 */
#include "game/media/props/TriggerSettings.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(TriggerSettings);

void TriggerSettings::Describe(Fields& field)
{
    field("pointCount", pointCount);
    field("isNeedLabels", isNeedLabels);
    field("position", position);
    field("offset", offset);
    field("effects", effects);
}

Vector3 TriggerSettings::GetPosition(int index) const
{
    // With two positions listed, index 2 gives zero.
    return index < std::ssize(position) ? position.at(index) : Vector3(0);
}

Vector3 TriggerSettings::GetOffset(int index) const
{
    return index < std::ssize(offset) ? offset.at(index) : Vector3(0);
}
