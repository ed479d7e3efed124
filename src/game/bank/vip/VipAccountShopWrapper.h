#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;

/// Tells the game that the VIP shop was shown for the first time in this hangar.
class VipAccountShopWrapper : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }

private:
    void OnStart() override;

    Ref<IMessageBrokerGlobal> broker;
};
