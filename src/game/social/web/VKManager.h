#pragma once

#include "game/social/networks/Callback.h"
#include "game/social/web/WebSocialService.h"
#include "game/startup/Interface.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CallbackPool;
class CorvaneSplashScreen;
class IMessageBrokerGlobal;
class ProfileInfo;

/// The current VK user's name and picture.
class VKData {
public:
    /// The first and last name; one longer than 20 letters keeps 17 and "...".
    std::string FormatName();

    std::string ViewerId;
    std::string FirstName;
    std::string LastName;
    std::string Photo;

private:
    std::string _formatNameCache;
};

/// VK as the game's social service when the game is a page of its site: the page address's variables, the application,
/// the user and the friends who play, the VK prices, the page's payment and invitation dialogs, wall posts and the
/// activities that earn rewards.
class VKManager : public Component, public WebSocialService {
public:
    VKManager() : WebSocialService({SocialPlatform::Vkontakte, "ВКонтакте", ""}) {}

    static Ref<VKManager> Instance() { return _instance; }
    static inline std::shared_ptr<VKData> MyData;

    void Construct(Ref<IMessageBrokerGlobal> messageBrokerGlobal, Ref<ProfileInfo> profileInfo,
                   Ref<CorvaneSplashScreen> corvaneSplashScreen);

    std::string Uid() const override { return UrlVar("viewer_id"); }
    std::string AvatarUrl() const override;
    OrderedMap<std::string, std::string> GetAuthParams() const override;

    void ShowPayment(const std::string& itemId) override;
    SocialPrice GetPriceById(const std::string& itemId) const override;

    void PostNewLevelToWall() override;
    void Post(const std::string& text, const std::shared_ptr<Texture>& picture, Delegate<bool> completed) override;
    void PostAchievement(AchievementsIds::Id achievement, const std::string& text) override;

    void InviteFriend() override;
    std::vector<std::string> GetFriendsAppUsersIds() const override;
    void UpdateSocialActivity() override;

    // Page messages.
    void GiveMoney(const std::string& itemName);
    void OnOrderCancelFail();
    void FriendInviteCallback();
    void GetUrlVarsCallback(const std::string& text);

    void PopulatePrices();
    /// Whether every bit asked for is in the mask.
    static bool HasPermissions(int64_t mask, int64_t bits) { return (mask & bits) == bits; }

    std::string Protocol;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    std::string UrlVar(const std::string& key) const;
    void OnActiveSceneChanged(const std::string&);
    Routine Init();
    Routine GetUrlVars();
    Routine GetAppInfo();
    Routine GetUserInfo(Delegate<const std::shared_ptr<VKData>&> completed);
    Routine GetFriendsList();
    Routine GetFriendsAppUsersCount(Delegate<int> completed);
    Routine CheckPermissions(int64_t bits, Delegate<bool> completed);
    Routine CheckGroupMembership(Delegate<bool> completed);
    Routine GetUploadUrl();
    Routine Upload(std::shared_ptr<Texture> picture);
    Routine CommitUpload();
    Routine UploadImage(std::shared_ptr<Texture> picture, Delegate<const std::string&> success,
                        Delegate<const std::string&> failure);
    Routine PostToWall(std::string text, std::shared_ptr<Texture> picture);
    Routine SocialActivity();
    /// Waits for the answer of a VK method through the page.
    Task<Value> Ask(std::string method, ValueDictionary parameters);
    void VKApiCall(const std::string& functionName, const ValueDictionary& parameters,
                   Delegate<const Value&, Callback&> action);

    static const PageMessage<VKManager> PAGE_MESSAGES[];
    static inline Ref<VKManager> _instance;

    Ref<CallbackPool> callbackPool;
    std::map<std::string, SocialPrice> Prices;
    std::map<std::string, std::string> url_vars;
    bool urlVarsLoaded = false;
    Value app_info;
    std::vector<std::string> friends_app_users;
    std::string uploadUrl;
    std::string uploadResponse;
    std::string photoJson;
};

/// A small login panel of the web target, whose buttons are the page's to draw.
class VKAuth : public Component {
public:
    static Ref<VKAuth> Instance() { return instance; }

    void Construct(Ref<CorvaneSplashScreen> corvaneSplashScreen) { m_corvaneSplashScreen = corvaneSplashScreen; }
    void EnableButtons(bool enabled);
    /// At least 24 pixels high and at most 200 wide.
    bool Button(const std::string& label);
    void LoginVK() {}
    void NotNow() {}

    std::map<Interface, std::vector<Ref<SceneObject>>> ButtonsSets;

private:
    void OnWake() override { instance = this; }
    void OnStart() override;

    static inline Ref<VKAuth> instance;
    Ref<CorvaneSplashScreen> m_corvaneSplashScreen;
};
