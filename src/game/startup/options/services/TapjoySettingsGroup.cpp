#include "game/startup/options/services/TapjoySettingsGroup.h"

void TapjoySettingsGroup::Read(const JsonPrefs& section)
{
    TapJoyAndroidSdkKey = section.ValueString("androidSdkKey");
    TapJoyAndroidGcmSenderId = section.ValueString("androidGcmSenderId");
    TapjoyAndroidEngagementId = section.ValueString("androidEngagementId");
    TapJoyIosSdkKey = section.ValueString("iosSdkKey");
    TapjoyIosEngagementId = section.ValueString("iosEngagementId");
    TapjoyEngagementLevel = section.ValueInt("engagementLevel");
}
