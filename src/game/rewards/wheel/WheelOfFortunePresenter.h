#pragma once

#include "engine/async/Subscription.h"
#include "game/Engine.h"

#include <optional>
#include <vector>

enum class WheelState : int;

/// Turns the wheel: winds it back, spins it until the server's sector is known and some time has passed, and slows it
/// down onto that sector, which then stands at the top. The turning only shows; the server has drawn the sector.
class WheelOfFortunePresenter : public Tracked {
public:
    static constexpr int FullCircleValue = 360;
    static constexpr float PrepareSpinTime = 0.7f;
    static constexpr float PrepareSpinSpeed = -0.5f;
    static constexpr float SpinMinTime = 5.0f;
    static constexpr float SpinMaxTime = 10.0f;
    static constexpr float SpinSpeed = 4.0f;
    static constexpr float AngleForStop = 250.0f;
    /// Nearer than one step of full speed, a stop would overshoot and go round again.
    static constexpr float MinAngleForStop = SpinSpeed;
    static constexpr float StopPrecision = 0.1f;

    WheelOfFortunePresenter();
    ~WheelOfFortunePresenter() override;

    /// Also hears the present rotation at once.
    void SubscribeToChangeRotation(Delegate<Quaternion> listener);
    /// One per sector of the options: "backColor", "type", "value" (its prize) and "angle".
    const std::vector<Value>& GetSectorsInfo();
    void OnWheelStateChanged(WheelState state);

    Quaternion CurrentRotation() const { return currentRotation; }
    bool IsSpinning() const { return spinStream.IsActive(); }

private:
    using Stage = void (WheelOfFortunePresenter::*)();

    void Spin();
    void OnFrame(const std::int64_t&);
    void EndSpin();
    void PrepareToSpin();
    void Spinning();
    void StoppingInSector();
    void Turn(float degrees);
    /// How far the wheel still has to turn to bring the target to the top, from 0 to 360.
    float RemainingAngle() const;

    Event<Quaternion> rotationChangedEvent;
    std::vector<Value> actualSectorsList;
    Quaternion currentRotation{1, 0, 0, 0};
    Stage spinStageAction = nullptr;
    Subscription spinStream;
    std::optional<int> targetAngle;
    float startStoppingAngle = 0;
    float timer = 0;
};
