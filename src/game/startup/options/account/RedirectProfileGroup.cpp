/*
 * Converts the whole section to a bool, where a failed conversion gives false.
 */
#include "game/startup/options/account/RedirectProfileGroup.h"

#include "game/core/json/Conversion.h"

void RedirectProfileGroup::Read(const JsonPrefs& section)
{
    RedirectProfile = ConvertValue<bool>(section.Data()).value_or(false);
}
