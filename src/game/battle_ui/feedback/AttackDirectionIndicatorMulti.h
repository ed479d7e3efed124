#pragma once

#include "game/Engine.h"

#include <vector>

class VehicleController;
struct EventInfo_U;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// An arrow that follows one attacker, with the damage of his last hit, until it has faded.
class AttackDirectionIndicatorMulti : public Component {
public:
    void Describe(Fields& field) override;

    /// It is free, or shows this attacker already.
    bool CheckAvailability(const Ref<VehicleController>& unit) const { return !attacker || attacker == unit; }
    void Indicate(Ref<VehicleController> unit, int damage);
    void OnReconnect() { attacker = nullptr; }

    /// On the screen, where up is ahead of the player's unit.
    static Vector2 CalcShotDirection(Vector3 position);
    void SetAlpha(float value);
    void SetValues();

private:
    void OnWake() override;
    void OnUpdate() override;
    void Release();

    Ref<Sprite> sprIndicator;
    Ref<Label> lblDamage;
    Ref<SceneObject> wrapper;
    float duration = 0.5f;
    float fadeOutDuration = 0.5f;

    Ref<VehicleController> attacker;
    float alpha = 0;
    float currentTime = 0;
};

/// Gives each of the player's attackers an arrow, while there is a free one.
class AttackDirectionIndicatorMultiManager : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnTankTakesDamage(const EventInfo_U& damage);

    std::vector<Ref<AttackDirectionIndicatorMulti>> indicators;
};
