#pragma once

#include "game/shop/boxes/CountdownBar.h"
#include "game/shop/boxes/HangarBuyingBox.h"

#include <cstdint>
#include <vector>

class IMessageBrokerHangar;

/// The action box of a module that is on its way; its price is that of the quick delivery.
class HangarDeliverBox : public HangarBuyingBox {
public:
    void Construct(Ref<IMessageBrokerHangar> broker) { hangarBroker = broker; }
    void Describe(Fields& field) override;
    void Initialize() override;

    void SetActiveBtnDeliverFree(bool active);
    float Progress() const { return bar.progress; }
    void SetProgress(float value) { bar.SetProgress(value); }
    /// A negative time changes nothing.
    void SetRemain(std::int64_t seconds);

private:
    void OnDestroy() override;
    void OnDeliverFreeClick();

    CountdownBar bar;
    Ref<SceneObject> btnDeliverFree;
    std::vector<Delegate<>> unsubscribeActions;
    Ref<IMessageBrokerHangar> hangarBroker;
};
