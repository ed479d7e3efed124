#pragma once

#include "game/Engine.h"

class HangarDeliverBox;

/// The services' handle on the action boxes, of which only the delivery box needs one.
class ActionBoxManager : public Component {
public:
    void Describe(Fields& field) override;

    void Initialize();
    void SetActiveBtnDeliverFree(bool isActive);

private:
    void OnStart() override { Initialize(); }

    Ref<HangarDeliverBox> hangarDeliverBox;
};
