/*
 * Holds the social settings that Read fills from the "SocialSettings" section; until then the
 * switch is off, the id is zero and the collections are empty. Achievement pictures are found by
 * key, level pictures by their position in the list.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "game/startup/options/SectionGroup.h"

#include <string>
#include <vector>

/// The game's awards, communities and pictures in the social networks.
class SocialSettingsGroup : public SectionGroupOf<SocialSettingsGroup> {
public:
    SocialSettingsGroup() : SectionGroupOf("SocialSettings", Need::Required) {}

    bool ShowAuthorizationServices = false;
    int VkAppId = 0;
    ValueDictionary SocialPrices;
    OrderedMap<std::string, std::string> SocialGroups;
    OrderedMap<std::string, std::string> VkImagesAchievements;
    std::vector<std::string> VkImagesLevels;

private:
    void Read(const JsonPrefs& section) override;
    void ReportAbsence() const override;
};
