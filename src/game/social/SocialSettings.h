#pragma once

#include "game/Engine.h"
#include "game/social/SocialAction.h"
#include "game/social/networks/SocialService.h"

#include <memory>
#include <vector>

class IMessageBrokerGlobal;
class ProfileInfo;

/// Owns the social networks' services and knows the one that is logged in. It tells the rest of the game when the
/// player's social identity is settled, and reloads the hangar when that changes.
class SocialSettings : public Component {
public:
    static Ref<SocialSettings> Instance();

    /// The current service, which is a do-nothing one while no network is logged in. None without an instance.
    static Ref<ISocialService> GetSocialService();
    static const std::vector<Ref<ISocialService>>& AvailableSocialServices() { return Instance()->services; }

    static SocialPlatform Platform() { return platform; }
    static bool PlatformUndefined() { return platform == SocialPlatform::Undefined; }
    static bool PlatformFacebook() { return platform == SocialPlatform::Facebook; }
    static bool PlatformVkontakte() { return platform == SocialPlatform::Vkontakte; }
    static bool PlatformOdnoklassniki() { return platform == SocialPlatform::Odnoklassniki; }
    static bool PlatformMoimir() { return platform == SocialPlatform::Mail; }
    static bool IsLoggedIn() { return !PlatformUndefined(); }

    /// Whether the game runs as a page inside a network's site.
    static bool IsWebPlatform() { return false; }
    static bool IsBonusForInviteAvailable();

    /// Set by a login in the hangar and by every logout; the hangar clears it as it starts.
    static inline bool IsHangarReloadRequired = false;

    /// Raised when the offer of fuel for an invitation comes or goes.
    static inline Event<> OnLastInviteChanged;

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);

    /// Tells the server, which may reward it.
    void ReportSocialActivity(SocialAction action);
    void ReportSocialActivity(std::string_view actionName);

    /// For a hosting page, which names its network.
    void SetPlatform(SocialPlatform value);
    void SetPlatform(std::string_view name) { SetPlatform(ToEnum<SocialPlatform>(name)); }

    bool AfterWebPlatformDefinedSent() const { return afterWebPlatformDefinedSent; }

    /// These are raised when the current service has changed.
    Event<> LoginSucceed;
    Event<> LogoutSucceed;

private:
    void OnStart() override;

    void Listen(ISocialService& network);
    void OnSocialInitialized(const Ref<ISocialService>& network, SocialInitializationState state);
    void CheckWhetherAllAnswered();
    void SendAfterWebPlatformDefined();
    void OnSocialLogin(const Ref<ISocialService>& network);
    void OnFinishCallback();
    void OnSocialLogout();
    void OnActiveSceneChanged();
    void LookForRewardedActivity();

    static inline Ref<SocialSettings> instance;
    static inline SocialPlatform platform = SocialPlatform::Undefined;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    std::vector<Ref<ISocialService>> services;
    SocialService nobody;
    Ref<ISocialService> service = &nobody;
    bool afterWebPlatformDefinedSent = false;
    bool pageLoginPending = false; ///< The page's service has not logged in yet.
};
