#pragma once

#include "game/Engine.h"

class BaseTurret;
struct BattleEvent;

namespace engine {
class FillBar;
class Label;
class Sprite;
} // namespace engine

/// The marker over a device: its armour in the colour of friend or foe, and to friends its seconds of life.
class TurretIndicator : public Component {
public:
    void Describe(Fields& field) override;

    void Init();

protected:
    void OnWake() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

private:
    void OnEvent(const BattleEvent& event);
    void ShowRemainTime();

    Ref<BaseTurret> turret;
    Ref<FillBar> hpBar;
    Ref<Label> timeText;
    Ref<Sprite> friendSprite;
    Ref<Sprite> enemySprite;
};
