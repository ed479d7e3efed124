#pragma once

#include "engine/base/Logger.h"
#include "game/social/networks/ISocialService.h"
#include "vendors/social/HostingPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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
    /// One message that the page sends to the service's object by name, and the service's method for it.
    template <class Service>
    struct PageMessage {
        std::string_view name;
        void (*handle)(Service& service, const std::string& text);
    };

    /// Hands each message of the page to the object's method of its name, while the object lives; a message that
    /// the service does not declare is warned about.
    template <class Service>
    static void ListenToPage(Service& service, std::span<const PageMessage<Service>> messages)
    {
        const std::string owner = service.Object().Name();
        vendors::HostingPage::Listen(owner, [self = Ref(&service), messages,
                                             owner](const std::string& method, const std::optional<std::string>& text) {
            if (!self)
                return;
            const auto message = std::ranges::find(messages, method, &PageMessage<Service>::name);
            if (message == messages.end())
                return Logger::Warning(fmt::format("{} has no page message {}", owner, method));
            message->handle(*self, text.value_or(""));
        });
    }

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
