/*
 * A static flag set on the first wake makes later objects destroy themselves.
 */
#include "game/core/components/IndestructibleObject.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(IndestructibleObject);

void IndestructibleObject::OnWake()
{
    if (std::exchange(isInstantiated, true))
        Object().Destroy();
    else
        Object().KeepAcrossScenes();
}
