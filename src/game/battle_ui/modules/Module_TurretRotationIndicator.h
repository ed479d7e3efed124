#pragma once

#include "game/battle_ui/modules/InterfaceModuleBase.h"

class ConditionHelper;
class InterfaceElementBase;

namespace engine {
class Sprite;
class Touchable;
} // namespace engine

/// Fades in while the turret is turned away from the body, and centres the turret when it is pressed.
class Module_TurretRotationIndicator : public InterfaceModuleBase {
public:
    enum class AlphaState { Idle, Wait, FadeIn, FadeOut };

    void Describe(Fields& field) override;
    Rect Coord() const override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnWrapperStateChanged(const Ref<StateEventSender>& sender, bool shown) override;
    void InputSourceUpdateHandler();

    void StepAlpha(bool isDeviated);
    void Fade(AlphaState direction);
    void Rest(AlphaState resting, bool isDeviated);
    void SetState(AlphaState value);

    Ref<Sprite> sprTurret;
    Ref<Touchable> uiitem;
    Ref<ConditionHelper> conditionHelper;
    std::vector<Ref<InterfaceElementBase>> objectsToChangeAlpha;
    float speedOfRisingAlfa = 3;
    float speedOfFallingAlfa = 1;
    float waitingTime = 2;
    float idleAlpha = 0;
    float permissibleDeviation = 4; ///< Degrees.

    AlphaState state = AlphaState::Idle;
    float curAlpha = 0;
    float counter = 0; ///< Seconds of rest with a straight turret.
};
