/*
 * Switches two coin objects on and off in opposition according to one flag, once at the start and
 * later when the setter really changes that flag.
 */
#include "game/ui/indicators/MoneyIcon.h"

#include "engine/content/Fields.h"
#include "game/core/tools/MiscTools.h"

REGISTER_COMPONENT(MoneyIcon);

void MoneyIcon::Describe(Fields& field)
{
    field("goGoldIcon", goGoldIcon);
    field("goSilverIcon", goSilverIcon);
    field("isGold", isGold);
}

void MoneyIcon::SetIsGold(bool value)
{
    if (std::exchange(isGold, value) != value)
        Apply();
}

void MoneyIcon::Apply()
{
    MiscTools::SetObjectsActivity(isGold, goGoldIcon);
    MiscTools::SetObjectsActivity(!isGold, goSilverIcon);
}
