#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;

/// For a panel that covers part of the hangar: has the camera work out anew where a swipe turns the unit.
class TouchableAreaChanger : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }

private:
    void OnEnable() override { Announce(); }
    void OnDisable() override { Announce(); }

    void Announce();

    Ref<IMessageBrokerGlobal> broker;
};
