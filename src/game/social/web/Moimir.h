/*
 * Declares the Mail.ru service: a scene component that gives the game's common social interface
 * its answers from what the page has delivered. The page messages fill the private state, and the
 * public queries read it. Uid, the avatar and the authorisation data are therefore meaningful only
 * after Init has seen both answers.
 */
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

/// Mail.ru as the game's social service when the game is a page of its site: the launch parameters and the user's
/// profile from the page, the Mail.ru prices, the page's payment and invitation dialogs and the stream posts.
class Moimir : public Component, public WebSocialService {
public:
    Moimir() : WebSocialService({SocialPlatform::Mail, "Mail", ""}) {}

    // Has to come before OnWake, which subscribes to the broker kept here.
    void Construct(Ref<IMessageBrokerGlobal> messageBrokerGlobal, Ref<ProfileInfo> profileInfo,
                   Ref<CorvaneSplashScreen> corvaneSplashScreen);

    /// Not supported on the page: they throw.
    void Login() override;
    void Logout() override;
    std::string Uid() const override { return Parameter("vid"); }
    std::string AvatarUrl() const override;
    OrderedMap<std::string, std::string> GetAuthParams() const override;

    void ShowPayment(const std::string& itemId) override;
    // Gives a price of 0 for an item that is not in the list.
    SocialPrice GetPriceById(const std::string& itemId) const override;

    void PostNewLevelToWall() override;
    // Calls completed at once with false and does not call it again when the post succeeds.
    void Post(const std::string& text, const std::shared_ptr<Texture>& picture, Delegate<bool> completed) override;
    void PostAchievement(AchievementsIds::Id achievement, const std::string& text) override;

    void InviteFriend() override;
    std::vector<std::string> GetFriendsAppUsersIds() const override;
    void UpdateSocialActivity() override {}
    // Throws, like Login and Logout.
    void JoinGroup(const std::string& groupId) override;

    // Page messages.
    void GetAppParametersCallback(const std::string& result);
    void GetProfileInfoCallback(const std::string& result);
    void PaymentCallback(const std::string& result);
    void PaymentDialogStatus(const std::string& result);
    void FriendInvitationCallback(const std::string& result);

    // May run again with every delivery of server data; entries with the same key are replaced.
    void PopulatePrices();

private:
    void OnWake() override;
    void OnDestroy() override;
    // Runs on across many frames after OnWake has returned, waiting for the page.
    Routine Init();
    void GetFriendsAppUsers();
    std::string Parameter(const std::string& key) const;
    std::string ApplicationPage() const;
    void Upload(const std::shared_ptr<Texture>& picture, std::string text);
    void AskPhoto(const std::string& pid, const std::string& text);
    void OnPhotoUploaded(const std::string& address, const std::string& text);
    void OnPostFailed(const std::string& why);
    void callByCallbackAndParams(const std::string& functionName, Delegate<const Value&, Callback&> action,
                                 const Value& parameters);
    void callMailruByObjectMailruListenerAndCallback(const std::string& functionName, const Value& paramsObject,
                                                     const std::string& mailruListenEvent,
                                                     Delegate<const Value&, Callback&> action);

    static const PageMessage<Moimir> PAGE_MESSAGES[];

    // Null until OnWake; the calls that expect an answer go through it.
    Ref<CallbackPool> callbackPool;
    // Starts as an empty map, so it can be read before the page answers. It holds no map after an
    // answer that could not be parsed.
    std::optional<std::map<std::string, Value>> app_params = std::map<std::string, Value>{};
    std::optional<std::map<std::string, Value>> profile_info = std::map<std::string, Value>{};
    std::vector<Value> friends;
    // The three flags are raised by the answers and watched by Init.
    bool app_parameters_loaded = false;
    bool profile_loaded = false;
    bool friends_loaded = false;
    // By the game's item key, which differs from the id inside SocialGoods that the page knows.
    std::map<std::string, SocialGoods> itemPriceLabels;
};
