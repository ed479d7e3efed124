#pragma once

#include "game/Engine.h"
#include "game/social/vk/VKScope.h"

#include <functional>
#include <memory>
#include <vector>

class BaseVKWrapper;
class VKAccessToken;
class VKUser;

/// The game's door to VK: login and logout through the platform's wrapper, the token, the user's own profile, and a
/// few calls of the method interface. It knows nothing of the game.
class VK {
public:
    static bool IsInitialized();
    /// Only once the own profile of the login has been loaded.
    static bool IsLoggedIn();
    static std::shared_ptr<VKAccessToken> Token();
    static std::shared_ptr<VKUser> Me();
    /// Raises `OnProfileInfoChange` for another record than the present one.
    static void SetMe(std::shared_ptr<VKUser> user);

    static void Init();
    static void Login(const std::vector<VKScope>& scopes);
    static void Logout();
    static void GetProfileInfo(Delegate<const std::shared_ptr<VKUser>&> success);
    static void GetInGameFriends(Delegate<const std::vector<VKUser>&> callback,
                                 Delegate<const std::string&> failCallback = nullptr);
    /// The callback gets (true, "") or (false, the answer).
    static void SendUserRequest(int userID, Delegate<bool, const std::string&> callback);
    static void ShowInviteWindow();

    /// The game's own invite window.
    static inline Event<> OnInviteWindowShow;
    /// The token and the own profile are there.
    static inline Event<> OnLogin;
    static inline Event<int> OnFailLogin;
    static inline Event<> OnLogout;
    static inline Event<const std::shared_ptr<VKUser>&> OnProfileInfoChange;
    static inline Event<> OnTokenExpired;

private:
    class Core;
    static Core& State();
    static bool CheckInitialized();
};
