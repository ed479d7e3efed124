/*
 * Builds a weapon, then loads its flag, whose key needs the id set by the base.
 */
#include "game/customisation/bodykits/Decal.h"

#include "game/customisation/bodykits/BodykitInEditor.h"

Decal::Decal(const DecalInEditor& source) : Bodykit(source)
{
    LoadUnblockedFlag(PREFS_DECAL_PREFIX);
}
