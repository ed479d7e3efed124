#pragma once

#include "game/social/networks/ISocialService.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CorvaneSplashScreen;
class IMessageBrokerGlobal;
class ProfileInfo;

/// What the services of the networks' own pages have in common. The page keeps its player logged in and the game only
/// reads who he is, so none of them logs in or out by itself, reports a login of its own or lists groups in the social
/// tab; each prices the page's goods in its network's money.
class WebSocialService : public ISocialService {
public:
    explicit WebSocialService(SocialNetworkInfo network) : network(std::move(network)) {}

    bool IsLoggedIn() const override { return false; }
    bool IsInitialized() const override { return false; }
    SocialPlatform Platform() const override { return network.platform; }
    std::optional<SocialNetworkInfo> GetSocialNetworkInfo() const override { return network; }

    void Login() override {}
    void Logout() override {}
    std::shared_ptr<Tanks::Models::Player> Player() const override { return player; }
    void SetPlayer(std::shared_ptr<Tanks::Models::Player> value) { player = std::move(value); }

    std::string GetPriceStringById(const std::string& itemId) const override
    {
        return GetPriceById(itemId).PriceString();
    }

    void JoinGroup(const std::string&) override {}
    std::vector<std::shared_ptr<SocialNetworkGroup>> AllSocialGroups() const override { return {}; }

protected:
    void KeepServices(Ref<IMessageBrokerGlobal> messageBrokerGlobal, Ref<ProfileInfo> profileInfo,
                      Ref<CorvaneSplashScreen> corvaneSplashScreen)
    {
        m_messageBrokerGlobal = std::move(messageBrokerGlobal);
        m_profileInfo = std::move(profileInfo);
        m_corvaneSplashScreen = std::move(corvaneSplashScreen);
    }

    Ref<IMessageBrokerGlobal> m_messageBrokerGlobal;
    Ref<ProfileInfo> m_profileInfo;
    Ref<CorvaneSplashScreen> m_corvaneSplashScreen;
    std::shared_ptr<Tanks::Models::Player> player;

private:
    SocialNetworkInfo network;
};
