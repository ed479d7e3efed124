#pragma once

#include "game/startup/options/SectionGroup.h"

#include <string>

/// The game's identity at the offer wall.
class TapjoySettingsGroup : public SectionGroupOf<TapjoySettingsGroup> {
public:
    TapjoySettingsGroup() : SectionGroupOf("TapjoySettings", Need::Quiet) {}

    std::string TapJoyAndroidSdkKey;
    std::string TapJoyAndroidGcmSenderId;
    std::string TapjoyAndroidEngagementId;
    std::string TapJoyIosSdkKey;
    std::string TapjoyIosEngagementId;
    int TapjoyEngagementLevel = 0;

private:
    void Read(const JsonPrefs& section) override;
};
