#pragma once

#include "game/Engine.h"

class ActivatedUpDownButton;
class IMessageBrokerGlobal;
enum class WheelState : int;

/// Starts a spin. It takes taps only while a spin is ready, and once per spin.
class SpinButton : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }
    void Describe(Fields& field) override;

    void OnClick();
    void OnChangeWheelState(WheelState state);

private:
    void OnWake() override;
    void OnStart() override;

    Ref<ActivatedUpDownButton> button;
    Ref<IMessageBrokerGlobal> broker;
};
