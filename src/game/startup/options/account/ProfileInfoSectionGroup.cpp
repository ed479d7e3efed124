/*
 * Reads the two VIP rates, neither of which falls back on its former value.
 */
#include "game/startup/options/account/ProfileInfoSectionGroup.h"

void ProfileInfoSectionGroup::Read(const JsonPrefs& section)
{
    VipExpRate = section.ValueFloat("vipExpRate");
    VipSilverRate = section.ValueFloat("vipSilverRate");
}
