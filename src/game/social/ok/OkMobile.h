#pragma once

#include "game/social/networks/ISocialService.h"
#include "vendors/social/OkSdk.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct IapPayment;

namespace SocialNetworks {

/// OK as the game's social service on a device, through the network's SDK: its login and kept session, the player's OK
/// identity on every request to the game server, the friends who play, the game's group, the invite and publish
/// dialogs, and the reports of the launch and of every purchase. The access token is renewed once a minute when it has
/// expired.
class OkMobile : public Component, public ISocialService {
public:
    static constexpr float REFRESH_INTERVAL = 60.0f;

    bool IsLoggedIn() const override;
    bool IsInitialized() const override;
    SocialPlatform Platform() const override { return SocialPlatform::Odnoklassniki; }
    std::optional<SocialNetworkInfo> GetSocialNetworkInfo() const override;

    void Login() override;
    void Logout() override;
    std::shared_ptr<Tanks::Models::Player> Player() const override { return player; }
    void SetPlayer(std::shared_ptr<Tanks::Models::Player> value) { player = std::move(value); }
    std::string Uid() const override;
    std::string AvatarUrl() const override;
    OrderedMap<std::string, std::string> GetAuthParams() const override;

    void ShowPayment(const std::string&) override {}
    SocialPrice GetPriceById(const std::string&) const override { return {}; }
    std::string GetPriceStringById(const std::string& itemId) const override;

    void PostNewLevelToWall() override;
    void Post(const std::string& text, const std::shared_ptr<Texture>& picture, Delegate<bool> completed) override;
    void PostAchievement(AchievementsIds::Id achievement, const std::string& text) override;

    void InviteFriend() override;
    std::vector<std::string> GetFriendsAppUsersIds() const override { return friendsAppUsers; }
    void UpdateSocialActivity() override;
    void JoinGroup(const std::string& groupId) override;
    std::vector<std::shared_ptr<SocialNetworkGroup>> AllSocialGroups() const override { return allSocialGroups; }

    /// Whether OK counts a membership status as being in the group.
    static bool IsMemberStatus(const std::string& status);
    /// The order id of a store receipt: "json/orderId", or the "orderId" of the JSON text under "json".
    static std::string OrderIdOf(const std::string& receipt);
    /// The "stats" of the launch report at a moment.
    static std::string LaunchStats(std::chrono::system_clock::time_point now, const std::string& version);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnSdkStarted(bool success);
    void OnActiveSceneChanged(const std::string&);
    Routine Init();
    Task<> LoadMyInfo();
    Task<bool> CheckPermission(std::string permission);
    Task<> GetFriends();
    Task<> GetGroupsInfo();
    void RefreshToken();
    void ReportLaunch();
    void RegisterPurchaseHandler();
    void HandlePurchase(const IapPayment& payment);
    void ShowShareDialog(const std::string& text, const std::string& pictureName);
    void ShowShareDialog(const std::string& text, const std::shared_ptr<Texture>& picture);
    void OpenPublish(std::vector<vendors::OkAttachment> attachments);
    void CreateCanvas();
    void DestroyCanvas();

    /// A REST call of the SDK, whose answer's body it gives; the empty text when it failed.
    static Task<std::string> Rest(std::string method, std::map<std::string, std::string> parameters);

    float currentTime = 0;
    std::optional<vendors::OkUser> me;
    std::vector<std::string> friendsAppUsers;
    std::shared_ptr<Tanks::Models::Player> player;
    bool isTokenRefreshing = false;
    bool hasValuableAccessPermission = false;
    bool hasPhotoContentPermission = false;
    bool loginByUser = false;
    bool purchaseHandlerRegistered = false;
    std::vector<std::shared_ptr<SocialNetworkGroup>> allSocialGroups;
    Ref<SceneObject> canvas;
};

} // namespace SocialNetworks
