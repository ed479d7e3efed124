#pragma once

#include "game/social/networks/ISocialService.h"

/// Stands in while no network is logged in, so that callers never need to ask. Its answers are neutral, and what needs
/// a network opens the page on which the player can log in.
class SocialService : public Tracked, public ISocialService {
public:
    bool IsLoggedIn() const override { return false; }
    bool IsInitialized() const override { return false; }
    SocialPlatform Platform() const override { return SocialPlatform::Undefined; }
    std::optional<SocialNetworkInfo> GetSocialNetworkInfo() const override { return std::nullopt; }

    void Login() override {}
    void Logout() override {}
    std::shared_ptr<Tanks::Models::Player> Player() const override { return nullptr; }
    std::string Uid() const override { return ""; }
    std::string AvatarUrl() const override { return ""; }
    OrderedMap<std::string, std::string> GetAuthParams() const override { return {}; }

    void ShowPayment(const std::string&) override {}
    SocialPrice GetPriceById(const std::string&) const override { return {1, SocialCurrency::Dollar}; }
    std::string GetPriceStringById(const std::string&) const override { return ""; }

    void PostNewLevelToWall() override { OpenSettingsSocialTab(); }
    void Post(const std::string&, const std::shared_ptr<Texture>&, Delegate<bool>) override { OpenSettingsSocialTab(); }
    void PostAchievement(AchievementsIds::Id, const std::string&) override { OpenSettingsSocialTab(); }
    void InviteFriend() override { OpenSettingsSocialTab(); }

    std::vector<std::string> GetFriendsAppUsersIds() const override { return {}; }
    void UpdateSocialActivity() override {}
    void JoinGroup(const std::string&) override {}
    std::vector<std::shared_ptr<SocialNetworkGroup>> AllSocialGroups() const override { return {}; }

private:
    static void OpenSettingsSocialTab();
};
