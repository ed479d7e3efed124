#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;
class WheelOfFortuneData;
class IMessageBrokerHangar;
class UniAligner;
struct RightPanelButtonsMessage;
enum class WheelState : int;
namespace engine {
class Label;
}

/// The drawer's wheel button: hidden while the wheel is unavailable, with a mark when a spin is ready and the time
/// to the next free spin while it waits.
class OpenWheelOfFortunePageButton : public Component {
public:
    static constexpr const char* PAGE_NAME = "WheelOfFortune";

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IMessageBrokerHangar> hangarBroker);
    void Describe(Fields& field) override;

    void OpenPage();
    void UpdateTimer(float seconds);
    void OnWheelStateChanged(WheelState state);

private:
    void OnStart() override;
    void StartWithModel(WheelOfFortuneData& model);
    void OnRightPanelButton(const RightPanelButtonsMessage& message);

    Ref<SceneObject> button;
    Ref<Label> timer;
    Ref<UniAligner> aligner;
    Ref<SceneObject> indicator;
    Ref<IMessageBrokerGlobal> global;
    Ref<IMessageBrokerHangar> hangar;
};
