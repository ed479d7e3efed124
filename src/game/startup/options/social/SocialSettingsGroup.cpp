/*
 * Reads the social networks' settings from the server's section, turning its dictionaries into
 * maps of texts and the level pictures into a plain list. Since the section is required, its
 * absence is logged as an error.
 */
#include "game/startup/options/social/SocialSettingsGroup.h"

#include "game/core/logging/Log.h"
#include "game/startup/options/SectionLists.h"

namespace {

// Keeps the entries in the order in which the dictionary yields them, and converts each value with
// ToString.
OrderedMap<std::string, std::string> TextsByKey(const Value& dictionary)
{
    OrderedMap<std::string, std::string> texts;
    for (const auto& [key, value] : dictionary.Entries())
        texts.Set(key, value.ToString());
    return texts;
}

} // namespace

void SocialSettingsGroup::Read(const JsonPrefs& section)
{
    ShowAuthorizationServices = section.ValueBool("showAuthorization");
    VkAppId = section.ValueInt("vkAppId");
    SocialPrices = *section.ValueObjectDict("prices");
    SocialGroups = TextsByKey(section.Value("groups"));
    VkImagesAchievements = TextsByKey(section.Value("vkImages/achievements"));
    VkImagesLevels = SectionLists::Texts(section.Value("vkImages/levels"));
}

void SocialSettingsGroup::ReportAbsence() const
{
    Log::Error("There is no 'SocialSettings' section in options from server.");
}
