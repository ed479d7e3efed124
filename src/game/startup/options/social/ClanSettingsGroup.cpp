/*
 * Copies the clan limits from the server's section, passing each field's present value as the
 * fallback for a missing key.
 */
#include "game/startup/options/social/ClanSettingsGroup.h"

void ClanSettingsGroup::Read(const JsonPrefs& section)
{
    MaxClanMembers = section.ValueInt("maxMembers", MaxClanMembers);
    MinLevelCreator = section.ValueInt("minLevelCreator", MinLevelCreator);
    MinLevelRequest = section.ValueInt("minLevelRequest", MinLevelRequest);
}
