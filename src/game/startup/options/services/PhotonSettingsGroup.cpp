#include "game/startup/options/services/PhotonSettingsGroup.h"

void PhotonSettingsGroup::Read(const JsonPrefs& section)
{
    Region = section.ValueString("region");
    Protocol = section.ValueString("protocol");
    AllowBackgroundConnection = section.ValueBool("allowBackgroundConnection", AllowBackgroundConnection);
    BackgroundTimeout = section.ValueFloat("backgroundTimeout", BackgroundTimeout);
}
