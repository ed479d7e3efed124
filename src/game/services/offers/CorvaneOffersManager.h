#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

#include <deque>
#include <string>

class IMessageBrokerGlobal;
class ProfileInfo;
class VerticalPanel;

namespace Corvane::Core::CorvaneOffer {

class GameOfferButton;

/// Offers the studio's other games in the hangar's right panel, for a reward that the server pays once it learns
/// that the game was installed. The client credits nothing.
class CorvaneOffersManager : public Component {
public:
    static constexpr const char* OFFER_CLICK_ROUTE = "/corvane/offers/click/";
    static constexpr const char* OFFER_INSTALL_ROUTE = "/corvane/offers/install/";
    static constexpr float DELAY_BETWEEN_CHECKS = 3;
    static constexpr float DELAY_BETWEEN_REQUESTS = 1;
    static constexpr int MAX_REQUESTS_COUNT_PER_OFFER = 3;

    /// The path of a request about one offer: its id is one segment, whatever it holds.
    static std::string OfferRoute(std::string_view route, std::string_view offerId);

    /// What the profile's state of an offer asks of its button: gone once the game is installed, and looked for
    /// while it has been clicked.
    struct OfferView {
        bool shown = true;
        bool watched = false;
    };
    static OfferView ViewOf(const ProfileInfo& profile, const std::string& offerId);

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    /// Makes a button for every offer, enabled or not, after the panel's own buttons.
    void Initialize();
    void CheckButtonsStates();
    bool IsGameInstalledInProfile(const std::string& offerId) const;
    void AddToGamesCheckQueue(const std::string& offerId);

private:
    void OnWake() override;

    void OnButtonClicked(const Ref<GameOfferButton>& button);
    Routine SendClick(Ref<GameOfferButton> button);
    Routine CheckGameInstallation();
    Task<bool> SendClickRequestToServerAsync(std::string offerId);
    Task<bool> SendInstalledStatusToServerAsync(std::string offerId);
    Task<bool> SendToServerAsync(std::string path);

    Ref<VerticalPanel> buttonsPanel;
    Ref<SceneObject> buttonTemplate;
    OrderedMap<std::string, Ref<GameOfferButton>> buttons;
    OrderedMap<std::string, int> requestsCounter;
    std::deque<std::string> gamesForCheckInstall;
    bool clickSending = false;
    bool started = false;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};

} // namespace Corvane::Core::CorvaneOffer
