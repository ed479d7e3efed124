/*
 * Maps the crane settings to named fields of an asset.
 */
#include "game/battle_ui/cameras/HumanCameraMovementSettingsSO.h"

#include "engine/content/Fields.h"

REGISTER_ASSET(HumanCameraMovementSettingsSO);

void HumanCameraMovementSettingsSO::Describe(Fields& field)
{
    field.Required("zoomedFov", zoomedFov);
    field("zoomedPosition", zoomedPosition);
    field.Required("idleFov", idleFov);
    // Both this and lowPosition are required: the firing move divides by the difference of their
    // squared lengths, which would be 0 if both stayed at zero.
    field.Required("highPosition", highPosition);
    field("idleTransitionTime", idleTransitionTime);
    field.Required("fireFov", fireFov);
    field.Required("lowPosition", lowPosition);
    field("fireTransitionTime", fireTransitionTime);
}
