#pragma once

#include "game/Engine.h"

#include <vector>

class IMessageBrokerGlobal;
class WheelOfFortuneData;
class WheelSector;
struct PageChangedMessage;
enum class WheelState : int;
namespace engine {
class Label;
class Sprite;
class Touchable;
} // namespace engine

/// Shows the prize of the sector that the wheel stopped on. Closing it, or leaving the page while it shows, takes the
/// prize.
class RewardPanel : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }
    void Describe(Fields& field) override;

    void ShowRewardPanel(const WheelSector& sector);
    void OnButtonPressed();
    void GetWheelSectors();
    void OnWheelStateChanged(WheelState state);

private:
    void OnWake() override;
    void OnStart() override;
    void StartWithModel(WheelOfFortuneData& model);
    void OnPageChanged(const PageChangedMessage&);

    Ref<SceneObject> wrapper;
    Ref<Sprite> sprite;
    Ref<Label> amount;
    Ref<SceneObject> sectorsParent;
    Ref<Touchable> button;
    std::vector<Ref<WheelSector>> wheelSectors;
    bool hasWheelSectors = false;
    bool alreadyGetReward = false;
    Ref<IMessageBrokerGlobal> broker;
};
