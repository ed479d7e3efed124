#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

struct EventInfo_U;

namespace engine {
class Sprite;
} // namespace engine

/// A tint of the screen whose strength hits raise and time drains.
class DrainingDamageEffect : public Component {
public:
    void Describe(Fields& field) override;

protected:
    void OnWake() override;

    virtual void Add(int damage) = 0;
    /// Drains for one frame and gives the strength that is left; nothing if there was none to drain.
    virtual std::optional<float> Drain() = 0;

    Ref<Sprite> sprDamageEffectScreen;

private:
    void OnUpdate() override;
    void OnTankTakesDamage(const EventInfo_U& damage);

    Color startColor, endColor;
    bool isFading = false;
};

/// The tint grows with the damage, measured against the player's armour.
class DamageEffectScreenAlt : public DrainingDamageEffect {
public:
    void Describe(Fields& field) override;

private:
    void Add(int damage) override;
    std::optional<float> Drain() override;

    float maxDamageToArmorRatio = 1;
    float damageDecreasingSpeed = 100;

    float maxAccumulatedDamage = 0;
    float accumulatedDamage = 0;
};

/// Every hit that does damage starts the full tint anew.
class DamageEffectScreenAltFixed : public DrainingDamageEffect {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void Add(int damage) override { accumulatedDamageRatio = damage != 0 ? 1 : 0; }
    std::optional<float> Drain() override;

    float duration = 2;
    float accumulatedDamageRatio = 0;
};
