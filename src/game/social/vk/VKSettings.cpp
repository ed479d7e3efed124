/*
 * Loads the VK settings asset and pairs its achievement pictures. If the asset cannot be loaded,
 * an error is logged and the defaults are used.
 */
#include "game/social/vk/VKSettings.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

REGISTER_ASSET(VKSettings);

namespace {

constexpr const char* ASSET = "Common/VKSettings";

} // namespace

void VKSettings::Describe(Fields& field)
{
    field("_apiVersion", _apiVersion);
    field("_appID", _appID);
    field("_webglAppID", _webglAppID);
    field("_groupID", _groupID);
    field("_levelImgIds", _levelImgIds);
    field("_achievementImgIdsKeys", _achievementImgIdsKeys);
    field("_achievementImgIdsValues", _achievementImgIdsValues);
}

std::shared_ptr<VKSettings> VKSettings::Instance()
{
    // The default object below is made anew for each call, so a value set on it does not reach the
    // next caller.
    if (std::shared_ptr<VKSettings> settings = Resources::Load<VKSettings>(ASSET))
        return settings;
    Logger::Error("VKSettings not found");
    return std::make_shared<VKSettings>();
}

std::map<int, std::string> VKSettings::AchievementImgIds()
{
    const std::shared_ptr<VKSettings> settings = Instance();
    // Built on the first call and then kept in the settings object. Keys 3 and 5 with values "a"
    // and "b" give 3 to "a" and 5 to "b"; a repeated key takes the later value, and a list of
    // values shorter than the keys throws.
    if (settings->_achievementImgIds.empty()) {
        for (size_t index = 0; index < settings->_achievementImgIdsKeys.size(); ++index)
            settings->_achievementImgIds[settings->_achievementImgIdsKeys[index]] =
                settings->_achievementImgIdsValues.at(index);
    }
    return settings->_achievementImgIds;
}
