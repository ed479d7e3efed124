/*
 * Passes a touch or a shot on to the listed props, which ignore all but their first crash.
 */
#include "game/media/props/CrashTriggerBase.h"

#include "engine/content/Fields.h"
#include "game/core/logging/DT.h"
#include "game/media/props/CrashableObjectBase.h"

REGISTER_COMPONENT(CrashTriggerCollision);
REGISTER_COMPONENT(CrashTriggerShot);

void CrashTriggerBase::Describe(Fields& field)
{
    field("crashableObjects", crashableObjects);
}

void CrashTriggerBase::CallCrash()
{
    for (const Ref<CrashableObjectBase>& prop : crashableObjects) {
        // An empty entry is only logged, so the props after it still break.
        if (prop)
            prop->Crash();
        else
            DT::LogWarning(&Object(), "Missed reference! CrashableObjectBase not found.");
    }
}
