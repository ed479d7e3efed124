#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;

namespace engine {
class Touchable;
}

/// The main menu's button that opens the "Quests" page.
class QuestButton : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

private:
    void OnStart() override;
    void OnClick(Ref<Touchable>);

    Ref<IMessageBrokerGlobal> broker;
};
