/*
 * Swaps the whole look for the broken one; both references are required, so neither is checked
 * here.
 */
#include "game/media/props/CrashObject.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(CrashObject);

void CrashObject::Describe(Fields& field)
{
    field.Required("defaultVersion", defaultVersion);
    field.Required("crashVersion", crashVersion);
}

void CrashObject::Crash()
{
    crashVersion->SetActive(true);
    defaultVersion->SetActive(false);
}
