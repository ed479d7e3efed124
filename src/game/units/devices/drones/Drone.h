#pragma once

#include "engine/physics/ContactListener.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/devices/paths/PathGraph.h"

#include <array>
#include <vector>

class DroneStrategy;

namespace engine {
class PhysicsBody;
} // namespace engine

/// A flying device. Its strategy picks whom it flies at; it flies round the walls on the map's waypoints. The owner's
/// copy flies by physics and streams its states; the other copies show them a quarter of a second late.
class Drone : public BaseTurret, public StateCarrier, public ContactListener {
public:
    static constexpr float ANGLE_ANIMATION = 45;
    static constexpr double INTERPOLATE_BACKTIME = 0.25;
    static constexpr float MAX_LENGTH_HEIGHT_TEST = 10;
    static constexpr float DRIFTING_COEFF = 0.1f;
    static constexpr int STATE_COUNT = 20;

    struct DroneState {
        Vector3 pos{0, 0, 0};
        Vector3 vel{0, 0, 0};
        Vector3 desire{0, 0, 0};
        double timestamp = 0; ///< 0 for an empty entry.
    };

    void Describe(Fields& field) override;

    /// Plans a way to the position. Strategies call it every frame or step while they have somewhere to go.
    void MoveOnPosition(Vector3 position);
    const std::vector<IPathGraph::Node>& Path() const { return path; }
    bool PathFinished() const { return pathFinished; }
    float MaxSpeed() const { return maxSpeed; }
    const Ref<PhysicsBody>& Body() const { return rb; }

    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state, const Sent& sent) override;

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnTriggerStayed(Collider& other) override;

    void ApplyParameter(const VehicleEffect& effect) override;
    virtual float GetNewHeight();
    /// Turns a part of the model towards where the drone is heading.
    void RotateModelToVelocity(SceneObject& model);
    IPathGraph* Graph() const;

    float throwForce = 0;
    float verticalSpeed = 1;
    float height = 2;
    float rollSpeed = 5;
    float yawSpeed = 1;
    float rotateSpeed = 1;
    float accelerate = 1;
    float finishDistance = 1;
    float maxSpeed = 5;
    Ref<DroneStrategy> strategy;
    Ref<PhysicsBody> rb;

    std::vector<IPathGraph::Node> path;
    Vector3 desire{0, 0, 0};
    bool pathFinished = true;
    Vector3 movePoint{0, 0, 0};
    Vector3 newNode{0, 0, 0};
    int currentPathIndex = 0;
    std::array<DroneState, STATE_COUNT> states{};

private:
    void Interpolate();
    void Tilt();
    void MoveDrone();
    bool CheckIsTargetAchived() const;
    void Take(const DroneState& state);

    Ref<Component> graphHolder;
    Ref<Collider> spacingTrigger; ///< Drones keep apart by the triggers of this tag.
};
