#pragma once

#include "game/social/networks/Callback.h"
#include "game/social/web/WebSocialService.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CallbackPool;
class CorvaneSplashScreen;
class IMessageBrokerGlobal;
class ProfileInfo;

namespace SocialNetworks {

/// Typed calls of the OK page's script interface, and the page's answers to them.
class OdnoklassnikiWebplayerAPI : public Component {
public:
    /// Its keys and values are written as they are.
    static std::string StringDictionaryToJSON(const std::vector<std::pair<std::string, std::string>>& map);

    void CallApiMethod(const std::vector<std::pair<std::string, std::string>>& parameters,
                       const std::string& objectName, const std::string& answerMethod);
    void JSgetPageInfo();
    void JSscrollToTop();
    void JSsetWindowSize(int width, int height);
    void JSshowInvite(const std::string& text, const std::string& parameters, const std::string& selectedUids);
    void JSshowNotification(const std::string& text, const std::string& parameters, const std::string& selectedUids);
    void JSshowPayment(const std::string& name, const std::string& description, const std::string& code, int price,
                       const std::string& options, const std::string& attributes, const std::string& currency,
                       const std::string& callback);
    void JSshowPermissions(const std::vector<std::string>& permissions);
    void GetUrlVars();
    void Publish(const std::string& description, const std::string& message, const std::string& JSONAttachment,
                 const std::string& JSONActionLinks);

    // Page messages.
    virtual void APIMethodCallback(const std::string& text);
    virtual void JSMethodCallback(const std::string& text);
    virtual void GetUrlVarsCallback(const std::string& text);
    virtual void PublishCallback(const std::string& text);
};

/// OK as the game's social service when the game is a page of its site: the launch parameters and the user from the
/// page, the OK prices, the payment and invitation, picture posts, and the membership of the game's group.
class Odnoklassniki : public OdnoklassnikiWebplayerAPI, public WebSocialService {
public:
    Odnoklassniki() : WebSocialService({SocialPlatform::Odnoklassniki, "Одноклассники", "linkPanelok"}) {}
    void Construct(Ref<IMessageBrokerGlobal> messageBrokerGlobal, Ref<ProfileInfo> profileInfo,
                   Ref<CorvaneSplashScreen> corvaneSplashScreen);

    std::string Uid() const override;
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

    void GetAppParametersCallback(const std::string& text);
    void GetProfileInfoCallback(const std::string& text);
    void FriendInviteCallback(const std::string& text);
    void APIMethodCallback(const std::string& text) override;
    void JSMethodCallback(const std::string& text) override;

    void PopulatePrices();
    /// Whether OK counts a membership status as being in the group.
    static bool IsMember(const std::string& status);
    /// The token of the last photo of an upload answer, which decides.
    static std::optional<std::string> PhotoToken(const Value& answer);

private:
    void OnWake() override;
    void OnDestroy() override;
    Routine Init();
    void GetAppParameters();
    void GetProfileInfo();
    void GetFriendsAppUsers();
    void CheckPermission();
    Routine UploadImage(std::shared_ptr<Texture> picture, std::string text);
    Routine CheckGroupMembership(Delegate<bool> completed);
    Routine SocialActivity();
    void GetUserInfo(const std::vector<std::string>& uids, const std::vector<std::string>& fields,
                     Delegate<const Value&, bool> finished);
    std::string GamePage() const;
    void callByCallbackAndParams(const std::string& functionName, const std::string& parameters,
                                 Delegate<const Value&, Callback&> action);

    static const PageMessage<Odnoklassniki> PAGE_MESSAGES[];

    std::vector<SocialGoods> items;
    Ref<CallbackPool> callbackPool;
    std::optional<std::map<std::string, Value>> app_params = std::map<std::string, Value>{};
    std::optional<std::map<std::string, Value>> profile_info = std::map<std::string, Value>{};
    std::vector<Value> friends;
    bool app_parameters_loaded = false;
    bool profile_loaded = false;
    bool friends_loaded = false;
};

} // namespace SocialNetworks
