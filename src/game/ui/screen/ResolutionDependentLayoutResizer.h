#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;
namespace engine {
class LayoutRect;
}

/// Moves the bottom edges of layouts that were made for 16:9 by what the screen's height differs from that.
class ResolutionDependentLayoutResizer : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

protected:
    void OnStart() override;

private:
    void OnResolutionChanged();

    std::vector<Ref<LayoutRect>> layoutsToResize;
    Ref<IMessageBrokerGlobal> broker;
    int oldScreenHeight = 0;
};
