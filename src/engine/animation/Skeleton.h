#pragma once

#include "engine/animation/MotionMachine.h"
#include "engine/base/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

/// An arm or a leg: two bones, each along its joint's -y. Clips move the `goal`, and the limb reaches for it.
struct Limb {
    void Describe(Fields& field);

    Ref<SceneObject> end; ///< The hand or foot; its parent and grandparent are the bones.
    Ref<SceneObject> goal;
    Vector3 bend = Axis::FORWARD; ///< Where the elbow or knee points, in the frame that the limb hangs on.
};

/// What the IK pass asks of a hand, in the frame of the skeleton's parent.
struct HandGoal {
    JointPose pose;
    float positionWeight = 0;
    float rotationWeight = 0;
};

struct IkGoals {
    std::array<HandGoal, 2> hands;
    Vector3 lookPoint{};
    float lookWeight = 0;
};

/// The joints of a figure: turns what a `MotionMachine` plays, and the IK goals, into the poses of their objects.
class Skeleton {
public:
    /// `limbs` starts with the left and the right arm. A limb without an end is passed over.
    Skeleton(const SceneObject& root, const MotionGraph& graph, const std::vector<Limb>& limbs,
             const Ref<SceneObject>& head);

    void Pose(const MotionMachine& machine, const IkGoals& goals);

    /// Moves the objects beside the root that clips name. They can be read without a pose being computed.
    void MoveLoosePoints(const MotionMachine& machine) const;

private:
    static constexpr int NONE = -1;

    struct Joint {
        Ref<SceneObject> object;
        int parent = NONE;
    };

    struct LoosePoint {
        Ref<SceneObject> object;
        int joint;
        Vector3 rest;
    };

    struct Chain {
        int upper, lower, end, goal;
        Vector3 bend;
        int hand;
    };

    int IndexOf(const Ref<SceneObject>& object);
    /// In the frame of the skeleton's parent.
    JointPose FigurePose(int joint) const;
    void Reach(const Chain& chain, const IkGoals& goals);
    void Look(Vector3 point, float weight);

    std::vector<Joint> joints;
    std::vector<JointPose> rest;
    std::vector<JointPose> pose;
    std::vector<Chain> chains;
    std::vector<LoosePoint> loosePoints;
    int head = NONE;
};

} // namespace engine
