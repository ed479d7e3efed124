/*
 * Takes the stamp from the section's "current" key.
 */
#include "game/startup/options/account/ClientLocalizationGroup.h"

void ClientLocalizationGroup::Read(const JsonPrefs& section)
{
    LocalizationStamp = section.ValueString("current");
}
