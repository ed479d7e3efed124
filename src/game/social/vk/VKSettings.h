#pragma once

#include "engine/content/Asset.h"
#include "game/Engine.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// What the VK module needs to know of the game's VK applications and community: filled in when the game is built.
class VKSettings : public Asset {
public:
    /// VK's own community of mobile games, listed beside the game's.
    static constexpr const char* VK_OFFICIAL_MOBILE_GAMES_GROUP_ID = "78616012";

    void Describe(Fields& field) override;

    /// Looked up on every access; a missing asset gives the defaults.
    static std::shared_ptr<VKSettings> Instance();

    static int AppID() { return Instance()->_appID; }
    static int WebGLAppID() { return Instance()->_webglAppID; }
    static int GroupID() { return Instance()->_groupID; }
    static std::string APIVersion() { return Instance()->_apiVersion; }
    static std::vector<std::string> LevelImgIds() { return Instance()->_levelImgIds; }
    static std::map<int, std::string> AchievementImgIds();
    static std::string AuthKey() { return Instance()->authKey.value_or(""); }
    static void SetAuthKey(std::string value) { Instance()->authKey = std::move(value); }
    static std::string Api_Id() { return Instance()->api_Id.value_or(""); }
    static void SetApi_Id(std::string value) { Instance()->api_Id = std::move(value); }

    void SetAppID(int value) { _appID = value; }
    void SetWebGLAppID(int value) { _webglAppID = value; }
    void SetGroupID(int value) { _groupID = value; }
    void SetAchievementImgIds(std::map<int, std::string> value) { _achievementImgIds = std::move(value); }
    void SetLevelImgIds(std::vector<std::string> value) { _levelImgIds = std::move(value); }
    void SetAchievementImgIdsKeys(std::vector<int> value) { _achievementImgIdsKeys = std::move(value); }
    void SetAchievementImgIdsValues(std::vector<std::string> value) { _achievementImgIdsValues = std::move(value); }

private:
    std::string _apiVersion = "5.131";
    int _appID = 0;
    int _webglAppID = 0;
    int _groupID = 0;
    std::vector<std::string> _levelImgIds;
    std::vector<int> _achievementImgIdsKeys;
    std::vector<std::string> _achievementImgIdsValues;
    std::map<int, std::string> _achievementImgIds;
    std::optional<std::string> authKey;
    std::optional<std::string> api_Id;
};
