/*
 * Declares a progress bar made of separate sprites, driven by a percentage from its caller and by
 * an aiming event. The percentage is the source of truth and the state follows from it at each
 * physics step.
 */
#pragma once

#include "game/Engine.h"
#include "game/ui/indicators/ProgressBar.h"

#include <vector>

struct EventInfo_IB;

namespace engine {
class Sprite;
} // namespace engine

/// A ring that lights sector by sector as a missile locks on, and pulses once it has.
class ProgressBarSectored : public Component, public IProgressBar {
public:
    NAMED_ENUM(BarState, Disabled, InProgress, FullProgress);

    // The seconds for which Blink holds each alpha, so dark and bright together take 0.8 s.
    static constexpr float BLINKING_FREQUENCY = 0.4f;

    void Describe(Fields& field) override;
    // Can be called repeatedly, as only the first call does anything.
    virtual void Init();

    float Percentage() const override { return percentage; }
    void SetPercentage(float value) override;
    BarState State() const { return state; }
    void SetState(BarState value);
    void OnHideGunSight();

private:
    void OnWake() override;
    void OnStart() override { Init(); }
    void OnPhysicsStep() override;

    void OnSACLOSAimed(const EventInfo_IB& aim);
    void Refill();
    void VisualizeState();
    void Pulse();
    Routine Blink();
    void SetSectorsColor(Color color);
    void SetSectorsAlpha(float alpha);

    std::vector<Ref<Sprite>> sectors;
    Ref<Sprite> externalCircle;
    Color normalColor = Color::WHITE;
    Color targetLockedColor = Color::WHITE;
    float targetLockedColorStartAlpha = 1;
    // In units of alpha a second: from 1 down to 0.2 takes about 0.27 s.
    float animationSpeed = 3;
    float animationMinAlpha = 0.2f;
    float animationMaxAlpha = 1;

    bool isInited = false;
    // Kept from 0 to 1 by SetPercentage.
    float percentage = 0;
    BarState state = BarState::Disabled;
    float sign = 1; ///< The way that the pulse goes.
    float animationCurAlpha = 0;
    Routine blinkingRoutine;
};
