#pragma once

#include "engine/animation/MotionGraph.h"

#include <span>
#include <vector>

namespace engine {

struct JointPose {
    Vector3 position{};
    Quaternion rotation = NO_ROTATION;
};

/// One run of a `MotionGraph`: its parameters, and the state and time of each layer. It calls nobody, but leaves
/// notices, so that no callback finds it halfway through a step.
class MotionMachine {
public:
    struct Notice {
        /// The first update of a state is its entry.
        enum class Kind { Update, Exit, Event };

        Kind kind;
        const MotionGraph::Node* state;
        const ClipEvent* event = nullptr;
    };

    explicit MotionMachine(std::shared_ptr<const MotionGraph> graph);

    /// Puts each layer into its first state, with the parameters as they are.
    void Start();
    void Step(float seconds, std::vector<Notice>& notices);
    void Stop(std::vector<Notice>& notices);

    const MotionGraph::Node& CurrentState(int layer) const;
    /// In the root's frame. These follow a change of state or parameter at once, while the pose blends.
    Vector3 RootVelocity() const;
    float TurnSpeed() const;

    /// Lays the layers over a pose, whose first joints are the graph's.
    void Sample(std::span<JointPose> pose) const;
    /// The same for the position of one joint.
    Vector3 SamplePosition(int joint, Vector3 rest) const;

    std::vector<float> values; ///< By parameter.

private:
    struct Play {
        const MotionGraph::Node* state = nullptr;
        double lengths = 0;
        float weight = 0;
        Vector2 blend{}; ///< Trails the state's two parameters.
    };

    struct LayerRun {
        int state = 0;
        std::vector<Play> plays; ///< The last is the current one; the others fade out.
        float blendSeconds = 0;
    };

    void Enter(int layer, int state, float blendSeconds);
    void Leave(const LayerRun& run, std::vector<Notice>& notices) const;
    bool IsDue(const MotionGraph::Transition& transition, const LayerRun& run) const;
    void TakeTransition(int layer, std::vector<Notice>& notices);
    void Advance(LayerRun& run, float seconds, std::vector<Notice>& notices) const;
    void DriveParameters();
    float SpeedOf(const MotionGraph::Node& state) const;
    Vector2 BlendOf(const MotionGraph::Node& state) const;

    template <class Visit>
    static void ForEachMotion(const LayerRun& run, Visit visit);

    std::shared_ptr<const MotionGraph> graph;
    std::vector<LayerRun> layers;
    std::vector<float> valuesBelow;
    mutable std::vector<JointPose> poseBelow;
};

} // namespace engine
