#include "game/startup/options/services/AdsVideoSettingsGroup.h"

#include <algorithm>

void AdsVideoSettingsGroup::Read(const JsonPrefs& section)
{
    for (const Value& entry : section.Data().AsList())
        AdsVideoSettingInfos.emplace_back(entry);
    std::ranges::stable_sort(AdsVideoSettingInfos, {}, &AdsVideoSetting::Priority);
}
