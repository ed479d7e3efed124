#pragma once

#include "game/startup/options/SectionGroup.h"

#include <string>

/// How the game connects to the realtime service.
class PhotonSettingsGroup : public SectionGroupOf<PhotonSettingsGroup> {
public:
    PhotonSettingsGroup() : SectionGroupOf("PhotonSettings", Need::Optional) {}

    std::string Region;
    std::string Protocol;
    bool AllowBackgroundConnection = false;
    float BackgroundTimeout = 0;

private:
    void Read(const JsonPrefs& section) override;
};
