#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

#include <deque>
#include <functional>
#include <string>

class IMessageBrokerGlobal;
class ProfileInfo;
class VerticalPanel;
namespace Corvane::Offers {
class GameOfferButton;
}

/// Offers the studio's other games in a panel of buttons, for a reward that the server pays once it learns that the
/// game was installed. Unlike the hangar's own offers it leaves out disabled offers and those without an icon, puts
/// its buttons before the panel's last one, and keeps looking for a clicked game as long as the hangar lives.
class CorvaneOffersManager : public Component {
public:
    static constexpr float DELAY_AFTER_REQUEST = 1;
    static constexpr float DELAY_AFTER_MISSING = 3;

    static Ref<CorvaneOffersManager> Instance() { return instance; }
    static const OrderedMap<std::string, Ref<Corvane::Offers::GameOfferButton>>& Buttons();

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void StartInit();
    void CheckButtonsStates();
    void OnProfileLoaded() { CheckButtonsStates(); }
    void AddToQueue(const std::string& offerId);
    void Check();

    /// The server's answer to the click or the install of an offer: true once it took it.
    static void OfferClick(const std::string& offerId, std::function<void(bool)> result);
    static void OfferInstalled(const std::string& offerId, std::function<void(bool)> result);

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnButtonClicked(const Ref<Corvane::Offers::GameOfferButton>& button);
    void CheckAgainIn(float seconds);
    static void Send(std::string path, std::function<void(bool)> result);

    Ref<VerticalPanel> buttonsPanel;
    Ref<SceneObject> buttonPrefab;
    std::string sprCollectionData; ///< The sprite sheet with an icon named by each offer's id; empty for the main one.
    OrderedMap<std::string, Ref<Corvane::Offers::GameOfferButton>> buttons;
    std::deque<std::string> queue;
    bool clickSending = false;
    bool started = false;
    bool configured = false;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    static inline Ref<CorvaneOffersManager> instance;
};
