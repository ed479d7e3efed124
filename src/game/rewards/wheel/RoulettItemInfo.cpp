/*
 * Builds one wheel sector from its options object, which also supplies the prize entity; a missing
 * sector number is logged and construction goes on.
 */
#include "game/rewards/wheel/RoulettItemInfo.h"

#include "engine/base/Format.h"
#include "game/Engine.h"
#include "game/core/json/CollectionExtensions.h"

RoulettItemInfo::RoulettItemInfo(const Value& sectorObject) : entity(sectorObject)
{
    const bool hasSector = CollectionExtensions::Extract(sectorObject, "sector", sector);
    CollectionExtensions::Extract(sectorObject, "backColor", bgType, false);
    if (!hasSector)
        Logger::Error(Format("Hangar Roulett parsing errors!!! Sector  = {0}", sector));
}
