#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/social/SocialPlatform.h"
#include "game/social/networks/SocialPrice.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class SocialNetworkGroup;

namespace engine {
class Texture;
}

namespace AchievementsIds {
enum class Id;
}

namespace Tanks::Models {
struct Player;
}

NAMED_ENUM(SocialInitializationState, Success, Error);

/// How a network shows on its login button.
struct SocialNetworkInfo {
    SocialPlatform platform = SocialPlatform::Undefined;
    std::string name;
    std::string pictureName;
};

/// One social network that the player can log in to. The game reaches the current one through `SocialSettings`.
class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual bool IsLoggedIn() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual SocialPlatform Platform() const = 0;
    virtual std::optional<SocialNetworkInfo> GetSocialNetworkInfo() const = 0;

    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual std::shared_ptr<Tanks::Models::Player> Player() const = 0;
    virtual std::string Uid() const = 0;
    virtual std::string AvatarUrl() const = 0;

    /// The form fields that tell the game server who the user is.
    virtual OrderedMap<std::string, std::string> GetAuthParams() const = 0;

    virtual void ShowPayment(const std::string& itemId) = 0;
    virtual SocialPrice GetPriceById(const std::string& itemId) const = 0;
    virtual std::string GetPriceStringById(const std::string& itemId) const = 0;

    virtual void PostNewLevelToWall() = 0;
    virtual void Post(const std::string& text, const std::shared_ptr<Texture>& picture, Delegate<bool> completed) = 0;
    virtual void PostAchievement(AchievementsIds::Id achievement, const std::string& text) = 0;

    virtual void InviteFriend() = 0;

    /// The user's friends in the network who play the game too.
    virtual std::vector<std::string> GetFriendsAppUsersIds() const = 0;

    /// Looks for activity that earns a reward, and reports it through `SocialSettings`.
    virtual void UpdateSocialActivity() = 0;
    virtual void JoinGroup(const std::string& groupId) = 0;
    virtual std::vector<std::shared_ptr<SocialNetworkGroup>> AllSocialGroups() const = 0;

    /// `IsInitialized` and `IsLoggedIn` are up to date when this is raised.
    Event<Ref<ISocialService>, SocialInitializationState> InitializationFinished;
    Event<Ref<ISocialService>> LoginSucceed;
    Event<> LoginFail;
    Event<> LogoutSucceed;
    Event<const std::string&> GroupJoined;
    Event<> GroupJoinErrorOccured;
};
