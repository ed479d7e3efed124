#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;
namespace engine {
class Widget;
}

/// Keeps two masks at the inner edges of a top and a bottom bar.
class MaskAlign : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> broker);

protected:
    void OnEnable() override { AlignSoon(); }

private:
    /// Gives the bars time to find their own places.
    static constexpr float DELAY = 0.1f;

    void AlignSoon() { CallAfter(DELAY, BIND(Align)); }
    void Align();

    Ref<SceneObject> topMask;
    Ref<SceneObject> bottomMask;
    Ref<Widget> topAnchor;
    Ref<Widget> bottomAnchor;
};
