#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;
class WheelOfFortuneData;
struct PageChangedMessage;
enum class WheelState : int;
namespace engine {
class Label;
}

/// The wheel page's counter of spins left, its wait for the next one, and the mark of a spin that starts with an
/// advert. Opening the page asks for a prize that was never confirmed; leaving it stops asking.
class WheelOfFortunePage : public Component {
public:
    static constexpr const char* LOCKED_TEXT_KEY = "lblFortunePageLockedText";
    static constexpr const char* PAGE_NAME = "WheelOfFortune";

    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }
    void Describe(Fields& field) override;

    void UpdateAttemptsInfo();
    void UpdateRewardedVideoIcon();
    void UpdateTimer(float seconds);
    void OnWheelStateChanged(WheelState state);

private:
    void OnStart() override;
    void StartWithModel(WheelOfFortuneData& model);
    void OnPageChanged(const PageChangedMessage& message);

    Ref<Label> lockedText;
    Ref<Label> attemptsInfo;
    Ref<SceneObject> rewardedVideoIcon;
    Ref<IMessageBrokerGlobal> broker;
};
