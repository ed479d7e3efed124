#pragma once

#include "engine/animation/MotionId.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

enum class HandSide { Left, Right };

/// Runs a `MotionGraph` on a jointed figure. States, events and the IK pass run every frame; the joints are posed
/// only when somebody reads or draws them. It never moves its own object.
class BodyAnimator final : public Component, private SceneObject::Poser {
public:
    void Describe(Fields& field) override;

    /// Parameters can be set before it wakes, and outlast being switched off. One that the graph lacks reads as 0 and
    /// is not set; a value that is not finite is refused. Both leave a warning.
    float Float(MotionId id) const;
    int Int(MotionId id) const;
    bool Bool(MotionId id) const { return Float(id) != 0; }
    void SetFloat(MotionId id, float value);
    void SetInt(MotionId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(MotionId id, bool value) { SetFloat(id, value ? 1 : 0); }

    /// A trigger stays set until a transition uses it up.
    void SetTrigger(MotionId id) { SetBool(id, true); }
    void ResetTrigger(MotionId id) { SetBool(id, false); }

    /// A state goes by its name, or by "Layer.Name". It is current from the start of the blend into it.
    bool HasState(int layer, MotionId state) const;
    bool IsInState(int layer, MotionId state) const;
    const std::string& CurrentStateName(int layer) const;

    /// In world space: what the first layer's state would move the object by in a second.
    Vector3 RootVelocity() const;
    /// In radians a second.
    Vector3 AngularVelocity() const;

    // For the IK pass, in world space.
    void SetHandPosition(HandSide hand, Vector3 position);
    void SetHandRotation(HandSide hand, Quaternion rotation);
    void SetHandWeights(HandSide hand, float position, float rotation);
    void SetLookPoint(Vector3 point);
    void SetLookWeight(float weight);

    /// How often the joints have been posed.
    int PoseCount() const { return poseCount; }

    /// For the frame loop.
    void Step();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    MotionMachine& Machine() const;
    float* FindValue(MotionId id) const;
    bool Accept(bool finite) const;
    void FindListeners();
    void Deliver(const MotionMachine::Notice& notice);
    void RunIkPass();
    void EnsurePosed() override;

    std::shared_ptr<MotionGraph> graph;
    Ref<SceneObject> root; ///< The child that holds the joints.
    Limb leftArm;
    Limb rightArm;
    std::vector<Limb> legs;
    Ref<SceneObject> head;

    mutable std::optional<MotionMachine> machine;
    std::optional<Skeleton> skeleton;
    IkGoals goals;
    bool posed = true;
    int poseCount = 0;
    std::vector<MotionMachine::Notice> spareNotices;
    std::vector<Ref<StateBehaviour>> behaviours;
    std::vector<std::pair<Ref<Component>, IkPassListener*>> ikListeners;
    Ref<Component> lastKnownComponent;
};

} // namespace engine
