/*
 * Shows the background of a given type by switching lists of objects on and off. `Init` turns the
 * list from content into a map once, and `SetBg` runs it first, so a caller need not do so.
 */
#include "game/ui/helpers/BackgroundChanger.h"

#include "engine/content/Fields.h"
#include "game/core/logging/DT.h"
#include "game/core/tools/HierarchyTools.h"
#include "game/core/tools/MiscTools.h"

void BgTypePair::Describe(Fields& field)
{
    field("_bgType", bgType);
    field("_bgComponents", bgComponents);
}

REGISTER_COMPONENT(BackgroundChanger);

void BackgroundChanger::Describe(Fields& field)
{
    field("_bgTypeList", bgTypeList);
    field("_currentBgType", currentBgType);
}

void BackgroundChanger::Init()
{
    if (std::exchange(isInited, true))
        return;
    for (const BgTypePair& pair : bgTypeList) {
        // A type without objects stays out of the map and counts as missing later. If a type is
        // listed twice, its last entry with objects wins.
        if (!pair.bgComponents.empty())
            bgTypeDic[pair.bgType] = pair.bgComponents;
    }
}

void BackgroundChanger::SetBg(BgColorType type)
{
    Init();
    if (type == BgColorType::none || type == currentBgType)
        return;
    // The old objects go off before the new ones go on, so an object that both types share ends up
    // shown.
    if (bgTypeDic.contains(currentBgType))
        MiscTools::SetObjectsActivity(bgTypeDic.at(currentBgType), false);
    if (!bgTypeDic.contains(type))
        return DT::LogError("Can't turn on bg of type {0} on item {1}", type,
                            MiscToolsCommon::GetFullTransformName(&Object()));

    MiscTools::SetObjectsActivity(bgTypeDic.at(type), true);
    currentBgType = type;
}
