/*
 * Declares the component that answers the game's social interface with VK data. Callers use the
 * public overrides, while the private members cover the start, the login's outcomes and the steps
 * of a post. State belongs to the instance, except for the static invite list, which can be read
 * without one. The inline getters for the player and the groups hand out shared pointers, so
 * callers work on the same objects as this class.
 */
#pragma once

#include "game/social/networks/ISocialService.h"
#include "game/social/vk/VKRecords.h"

#include <memory>
#include <vector>

/// VK as the game's social service on a device: its login, the player's VK identity on every request to the game
/// server, the friends to invite, the game's communities and the wall posts.
class VkMobile : public Component, public ISocialService {
public:
    // Refers to the list itself, so a caller that needs it unchanged over time must copy it.
    static const std::vector<VKUser>& FriendsToInvite() { return friends_to_invite; }

    bool IsLoggedIn() const override;
    bool IsInitialized() const override;
    SocialPlatform Platform() const override { return SocialPlatform::Vkontakte; }
    std::optional<SocialNetworkInfo> GetSocialNetworkInfo() const override;

    void Login() override;
    void Logout() override;
    std::shared_ptr<Tanks::Models::Player> Player() const override { return player; }
    std::string Uid() const override;
    std::string AvatarUrl() const override;
    OrderedMap<std::string, std::string> GetAuthParams() const override;

    // Ignores the call and reports nothing back, so a caller must not wait for a result.
    void ShowPayment(const std::string&) override {}
    SocialPrice GetPriceById(const std::string&) const override { return {}; }
    std::string GetPriceStringById(const std::string& itemId) const override;

    void PostNewLevelToWall() override;
    void Post(const std::string& text, const std::shared_ptr<Texture>& picture, Delegate<bool> completed) override;
    void PostAchievement(AchievementsIds::Id achievement, const std::string& text) override;

    void InviteFriend() override;
    std::vector<std::string> GetFriendsAppUsersIds() const override;
    void UpdateSocialActivity() override;
    void JoinGroup(const std::string& groupId) override;
    // Copies the list but not its groups: reordering the copy is harmless, changing a group is
    // seen here too.
    std::vector<std::shared_ptr<SocialNetworkGroup>> AllSocialGroups() const override { return groups; }

private:
    void OnStart() override;

    void OnVkLogin();
    void OnVkFailLogin(int code);
    void OnVkLogout();
    void OnVkTokenExpired();
    void ShowInviteWindow();
    Routine LoginSteps();
    void PostPicture(const std::string& text, const std::string& pictureId);
    void OnPictureOnWall(const std::string& text, const VKPhoto& photo, Delegate<bool> completed);

    static inline std::vector<VKUser> friends_to_invite;
    std::vector<VKUser> friends_app_users;
    // Starts out null, so Player() can return null.
    std::shared_ptr<Tanks::Models::Player> player;
    std::vector<std::shared_ptr<SocialNetworkGroup>> groups;
    std::vector<std::shared_ptr<SocialNetworkGroup>> foundGroups; ///< While the login steps read them.
};
