#pragma once

#include "engine/async/Subscription.h"
#include "game/Engine.h"
#include "game/customisation/crews/CrewFlags.h"

namespace engine {
class Clickable;
class Element;
} // namespace engine
class CrewSceneView;
class CrewsVM;
class IMessageBrokerGlobal;

/// The crew strip under the soldier's panel: the installed crew's name, level and training or service time, and the
/// toggle of its portrait beside the podium. A tap on the strip opens the crews page.
class CrewButtonWithSceneView : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> broker, IfBound<Ref<CrewSceneView>> sceneView,
                   IfBound<Ref<CrewsVM>> crewsVM);

    void ToggleClickedHandler(const Ref<engine::Clickable>&);
    /// Hides the strip, or lets it come back once the camouflage lesson is behind the player.
    void Display(bool isShow);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClick(const Ref<engine::Clickable>&);
    void StateHandler(CrewFlags flags, const CrewState& state);
    void TickHandler(CrewFlags flags, const CrewState& state, double);
    void DiscountHandler();
    void SetHeader();
    void ShowFlagDown();

    Ref<IMessageBrokerGlobal> broker;
    Ref<CrewSceneView> crewSceneView;
    Ref<CrewsVM> crewsVM;
    Ref<engine::Element> root;
    Ref<engine::Element> header;
    Ref<engine::Clickable> button;
    Ref<engine::Clickable> toggle;
    SubscriptionBag disposable;
    bool listens = false;
    bool listensToDiscounts = false;
};
