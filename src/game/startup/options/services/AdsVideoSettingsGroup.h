#pragma once

#include "game/services/ads/AdsVideoSetting.h"
#include "game/startup/options/SectionGroup.h"

#include <vector>

/// The networks of rewarded videos. The section is itself the list.
class AdsVideoSettingsGroup : public SectionGroupOf<AdsVideoSettingsGroup> {
public:
    AdsVideoSettingsGroup() : SectionGroupOf("AdsVideoSettings", Need::Quiet) {}

    /// By ascending priority. Each reading adds to those of the earlier ones.
    std::vector<AdsVideoSetting> AdsVideoSettingInfos;

private:
    void Read(const JsonPrefs& section) override;
};
