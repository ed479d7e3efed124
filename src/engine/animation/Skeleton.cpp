/*
 * Binds the joints that clips name to scene objects, then computes poses for them. `Pose` starts
 * from the rest pose, lets the machine lay its layers over it, turns the head, bends the limbs,
 * and only then writes to the objects. All steps share `pose`, indexed like `joints`: first the
 * graph's joints in the graph's order, as `Sample` requires, then those added for limbs, head and
 * parents.
 */
#include "engine/animation/Skeleton.h"

#include "engine/base/Logger.h"
#include "engine/content/Fields.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float WIDEST_HEAD_TURN = 70;

/// The rotation of a bone that runs along its -y and swings about its x.
Quaternion BoneRotation(Vector3 direction, Vector3 hinge)
{
    // The columns are where x, y and z go. Both arguments must be unit vectors at right angles, or
    // this is no rotation.
    return glm::quat_cast(glm::mat3(hinge, -direction, glm::cross(direction, hinge)));
}

} // namespace

void Limb::Describe(Fields& field)
{
    field.Required("end", end);
    field.Required("goal", goal);
    field("bend", bend);
}

Skeleton::Skeleton(const SceneObject& root, const MotionGraph& graph, const std::vector<Limb>& limbs,
                   const Ref<SceneObject>& headObject)
{
    for (const std::string& name : graph.joints) {
        // Each name gets an entry, found or not, to keep indices equal to the graph's. The walk
        // has to end at the match, since another visit would overwrite `found`.
        Ref<SceneObject>& found = joints.emplace_back().object;
        root.Walk([&](SceneObject& object) { return !(found = object.Name() == name ? &object : nullptr); });
        if (found)
            continue;
        if (const Ref<SceneObject> loose = root.Parent()->Find(name))
            loosePoints.push_back({loose, CountOf(joints) - 1, loose->LocalPosition()});
        else
            Logger::Warning(fmt::format("'{}' moves a joint '{}' that the figure lacks", graph.name, name), &root);
    }
    for (int i = 0; i < CountOf(limbs); ++i) {
        if (const auto& [end, goal, bend] = limbs[i]; end) {
            // The hand number is the limb's place in the list, so a left arm without an end still
            // leaves the right arm as hand 1.
            chains.push_back({IndexOf(end->Parent()->Parent()), IndexOf(end->Parent()), IndexOf(end), IndexOf(goal),
                              bend, i < CountOf(IkGoals().hands) ? i : NONE});
        }
    }
    if (headObject)
        head = IndexOf(headObject);

    // The list grows by the joints in between, which nothing moves.
    for (std::size_t i = 0; i < joints.size(); ++i) { // NOLINT(modernize-loop-convert)
        // A copy, because `IndexOf` may append and move the list's storage. Appended parents are
        // visited in their turn, up to the root, so `rest` ends up with one pose for each joint.
        const Ref<SceneObject> object = joints[i].object;
        rest.push_back(object ? JointPose{object->LocalPosition(), object->LocalRotation()} : JointPose{});
        if (object && object.Get() != &root) {
            const int parent = IndexOf(object->Parent());
            joints[i].parent = parent;
        }
    }
}

int Skeleton::IndexOf(const Ref<SceneObject>& object)
{
    for (int i = 0; i < CountOf(joints); ++i) {
        if (joints[i].object == object)
            return i;
    }
    joints.push_back({object});
    return CountOf(joints) - 1;
}

void Skeleton::Pose(const MotionMachine& machine, const IkGoals& goals)
{
    // Joints that no clip moves return to rest, and the IK of the previous call does not pile up.
    pose = rest;
    machine.Sample(pose);
    if (head != NONE && goals.lookWeight > 0)
        Look(goals.lookPoint, goals.lookWeight);
    for (const Chain& chain : chains)
        Reach(chain, goals);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (SceneObject* object = joints[i].object.Get())
            object->SetLocalPose(pose[i].position, pose[i].rotation);
    }
}

void Skeleton::MoveLoosePoints(const MotionMachine& machine) const
{
    for (const LoosePoint& point : loosePoints) {
        if (point.object)
            point.object->SetLocalPosition(machine.SamplePosition(point.joint, point.rest));
    }
}

JointPose Skeleton::FigurePose(int joint) const
{
    // Climbs to the root, putting each parent's pose in front. `NONE` gives the identity, which
    // serves as the base of a chain that starts at the root.
    JointPose result;
    for (; joint != NONE; joint = joints[joint].parent)
        result = {pose[joint].position + pose[joint].rotation * result.position,
                  pose[joint].rotation * result.rotation};
    return result;
}

void Skeleton::Reach(const Chain& chain, const IkGoals& goals)
{
    JointPose goal = FigurePose(chain.goal);
    if (chain.hand != NONE) {
        const HandGoal& asked = goals.hands[chain.hand];
        goal.position = Lerp(goal.position, asked.pose.position, asked.positionWeight);
        goal.rotation = Lerp(goal.rotation, asked.pose.rotation, asked.rotationWeight);
    }

    const JointPose base = FigurePose(joints[chain.upper].parent);
    const Quaternion toBase = glm::conjugate(base.rotation);
    const Vector3 offset = toBase * (goal.position - base.position) - pose[chain.upper].position;
    // From here on all is in the frame that the limb hangs on. A goal right at the upper joint
    // gives no direction, and the limb keeps the pose from the clips.
    const Vector3 along = Normalized(offset);
    if (along == Vector3(0))
        return;
    Vector3 out = Normalized(chain.bend - along * Dot(chain.bend, along));
    if (out == Vector3(0))
        out = Perpendicular(along);

    constexpr float SLACK = 0.001f;
    const float upper = Length(pose[chain.lower].position);
    const float lower = Length(pose[chain.end].position);
    // Keeps the triangle solvable: bones of 0.3 and 0.25 reach from 0.051 to 0.549, so a goal 0.8
    // away leaves the limb almost straight. The slack also keeps the divisor below above 0 for
    // equal bones.
    const float reach = std::max(std::min(Length(offset), upper + lower - SLACK), std::abs(upper - lower) + SLACK);
    // Law of cosines: bones of 0.3 and 0.4 with a reach of 0.5 put the middle joint 0.18 along the
    // line and 0.24 out from it.
    const float middleAlong = (reach * reach + upper * upper - lower * lower) / (2 * reach);
    const Vector3 middle =
        along * middleAlong + out * std::sqrt(std::max(0.0f, upper * upper - middleAlong * middleAlong));

    const Vector3 hinge = glm::cross(out, along);
    const Quaternion upperRotation = BoneRotation(middle / upper, hinge);
    const Quaternion lowerRotation = BoneRotation((along * reach - middle) / lower, hinge);
    // Each rotation is stored relative to its parent, so the one above is undone first. The end
    // thus takes the goal's rotation however the bones lie.
    pose[chain.upper].rotation = upperRotation;
    pose[chain.lower].rotation = glm::conjugate(upperRotation) * lowerRotation;
    pose[chain.end].rotation = glm::conjugate(lowerRotation) * toBase * goal.rotation;
}

void Skeleton::Look(Vector3 point, float weight)
{
    const JointPose neck = FigurePose(joints[head].parent);
    const Vector3 direction = glm::conjugate(neck.rotation) * (point - neck.position) - pose[head].position;
    // The limit counts from the head's unturned position on its parent, not from where the clips
    // have turned it.
    const Quaternion turned = RotateTowards(NO_ROTATION, LookRotation(direction), WIDEST_HEAD_TURN);
    pose[head].rotation = Slerp(pose[head].rotation, turned, weight);
}

} // namespace engine
